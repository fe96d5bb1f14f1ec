#pragma once

#include "CorvaGUIToolkit/CheckHeaderView.h"

namespace CorvaGUIToolkit {

// A header whose check boxes follow their column: checked when every
// top-level row there is checked, partly checked when some are. A click on a
// checkable section reports the box's new state and, while automatic changing
// is on (the default), checks or unchecks every row of the column first.
class CHeaderView : public CCheckHeaderView
{
    Q_OBJECT

public:
    explicit CHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetAutoChangeCheckbox(bool autoChange) { m_bAutoChangeCheckbox = autoChange; }
    bool IsAutoChangeCheckbox() const { return m_bAutoChangeCheckbox; }

    void setModel(QAbstractItemModel* model) override;
    Qt::CheckState SectionCheckState(int logicalIndex) const override;

signals:
    void SignalHeadClicked(Qt::CheckState checkState);

protected:
    void CheckBoxClicked(int logicalIndex) override;

private:
    void OnRowsChanged();

    bool m_bAutoChangeCheckbox = true;
};

}  // namespace CorvaGUIToolkit
