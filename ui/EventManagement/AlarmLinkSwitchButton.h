#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QToolButton;

namespace ACC {

// An on/off switch between the labels "Not Link" and "Link"; the flag shows
// or hides the two labels.
class CAlarmLinkSwitchButton : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmLinkSwitchButton(QWidget* parent = nullptr, bool showLabels = true);

    bool GetOnorOff() const;
    void SetInitOnorOff(bool on);
    // Takes exactly two texts, left then right; any other count changes nothing.
    void SetLabelText(const QStringList& texts, bool showLeft, bool showRight);

signals:
    void SignalClicked();

private:
    void ShowState();

    QLabel* m_pLeft;
    QToolButton* m_pSwitch;
    QLabel* m_pRight;
};

}  // namespace ACC
