#pragma once

#include <string>

#include <QWidget>

namespace CorvaGUIToolkit {
class CComboBox;
}

namespace ACC {

class CAlarmLinkSwitchButton;

// One cell of the channel-controller linkage table: a linkage switch beside
// the controller's alarm outputs ("Link All" or one of them). Its text is
// empty when off, the output's number, or every output number joined by ",".
class CChanCtrlAlarmOutWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CChanCtrlAlarmOutWidget(QWidget* parent = nullptr);

    // "Link All" and outputs 1 to count.
    void Init(int count);
    std::string GetAlarmOutInfo() const;
    // A text naming an output the cell does not offer switches it off; two
    // or more numbers, whatever they are, show "Link All".
    void SetAlarmOutInfo(const std::string& text);
    void SetIndex(int index) { m_nIndex = index; }
    int GetIndex() const { return m_nIndex; }

private slots:
    void OnSwitchBtnClicked();

private:
    void SetLinked(bool on);

    CAlarmLinkSwitchButton* m_pSwitchBtn;
    CorvaGUIToolkit::CComboBox* m_pComboBox;
    int m_nIndex = -1;
};

}  // namespace ACC
