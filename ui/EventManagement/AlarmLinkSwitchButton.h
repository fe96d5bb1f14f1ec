#pragma once

#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace CorvaGUIToolkit {
class CSwitchButton;
}

namespace ACC {

// An on/off switch between the labels "Not Link" and "Link": the cell of every
// linkage target table and a switch of its own on the linkage pages. The flag
// shows or hides the two labels.
class CAlarmLinkSwitchButton : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmLinkSwitchButton(QWidget* parent = nullptr, bool showLabels = true);

    bool GetOnorOff() const;
    // No click: SignalClicked() does not follow.
    void SetInitOnorOff(bool on);
    // The row of the table the switch stands in; -1 outside a table.
    void SetIndex(int index) { m_nIndex = index; }
    int GetIndex() const { return m_nIndex; }
    // Takes exactly two texts, left then right; any other count changes nothing.
    void SetLabelText(const QStringList& texts, bool showLeft, bool showRight);
    // Kept for plug-in pages that set a caption on every widget; a switch has none.
    void setText(const QString&) {}

signals:
    // The user clicked the switch.
    void SignalClicked();

public slots:
    void OnSwitchBtnStatusChanged(bool) {}

private:
    CorvaGUIToolkit::CSwitchButton* m_pSwitchBtn;
    QGridLayout* m_pGridLayout;
    QLabel* m_pLinkLabel;
    QLabel* m_pNotLinkLabel;
    int m_nIndex = -1;
};

}  // namespace ACC
