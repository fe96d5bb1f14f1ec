#pragma once

#include <QRegExp>

#include "CorvaGUIToolkit/SortFilterModel.h"

namespace CorvaGUIToolkit {

// A proxy whose rows stay when the custom expression matches the display text
// of any of their columns, besides the proxy's own filter expression.
class CMutilColumnFilterProxyModel : public CSortFilterModel
{
    Q_OBJECT

public:
    explicit CMutilColumnFilterProxyModel(QObject* parent = nullptr);

    // An empty pattern lets every row through. Filtering runs again when the
    // proxy's own filter expression is set afterwards.
    void SetCoustomFilter(const QRegExp& filter);
    QRegExp GetCoustomFilter() const { return m_regCustom; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QRegExp m_regCustom;
};

}  // namespace CorvaGUIToolkit
