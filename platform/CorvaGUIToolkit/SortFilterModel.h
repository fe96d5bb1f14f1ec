#pragma once

#include <QSortFilterProxyModel>

namespace CorvaGUIToolkit {

// The toolkit's sort/filter proxy. The filter expression is searched for in
// the filter-role text of the filter key column, as regular expressions are.
class CSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum FilterMode
    {
        FilterOwnText = 0,          // a row stays when its own filter text holds the expression
        FilterOwnOrChildText = 1,   // also when a row below it does, so a tree keeps its branches
    };

    explicit CSortFilterModel(QObject* parent = nullptr);

    void SetFilterMode(int mode);
    int GetFilterMode() const { return m_iFilterMode; }

private:
    int m_iFilterMode = FilterOwnText;
};

}  // namespace CorvaGUIToolkit
