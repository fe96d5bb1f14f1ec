#pragma once

#include <QToolButton>

namespace Corvane {

// One page of the control panel's operation grid: a checkable dot that
// reports its page number when clicked.
class CPageButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CPageButton(uint pageNo, QWidget* parent = nullptr);

    uint GetPageNo() const { return m_uPageNo; }
    void SetSelected(bool selected) { setChecked(selected); }

signals:
    void SignalPageButtonClicked(uint uPage);

public slots:
    void OnSignalClicked();

private:
    const uint m_uPageNo;
};

}  // namespace Corvane
