#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "ui/ResourceManage/DovraDeviceInfo.h"

class QLabel;
class QLineEdit;
namespace CorvaGUIToolkit {
class CCheckBox;
class CPushButton;
}  // namespace CorvaGUIToolkit

// "Net Parameter Modify": changes the network settings of one device the LAN
// discovery found, authorised by the device's password, or restores its default
// password. It never closes by itself; its owner reads m_bChanged and
// m_struDeviceInfo afterwards.
class CModifyChanNetPara : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CModifyChanNetPara(QWidget* parent);

    void ShowInfo(const Corvane::tagDovraDeviceInfoV20& device);

    Corvane::tagDovraDeviceInfoV20 m_struDeviceInfo{};
    bool m_bChanged = false;

protected slots:
    void OnDefaultPassword();
    void OnModifyNetPara();
    void OnEditIPv4(int index);
    void OnEditIPv6(int index);

private:
    void SetIPv4Shown(bool shown);
    void SetIPv6Shown(bool shown);
    // Shows the message at the field and gives it the focus; always false.
    bool Refuse(QLineEdit* field, const QString& message);
    bool CheckAddress(QLineEdit* field, bool ipv6, const QString& empty, const QString& wrong, bool gateway);

    QLineEdit* m_pLineEditPort = nullptr;
    CorvaGUIToolkit::CCheckBox* m_pCheckBox_IPv4 = nullptr;
    QLabel* m_pLabelIpAddr = nullptr;
    QLineEdit* m_pLineEditIpAddr = nullptr;
    QLabel* m_pLabelSubnetMask = nullptr;
    QLineEdit* m_pLineEditSubnetMask = nullptr;
    QLabel* m_pLabelGateway = nullptr;
    QLineEdit* m_pLineEditGateway = nullptr;
    CorvaGUIToolkit::CCheckBox* m_pCheckBox_IPv6 = nullptr;
    QLabel* m_pLabelIPv6 = nullptr;
    QLineEdit* lineEditIPv6 = nullptr;
    QLabel* m_pLabelPrefixLength = nullptr;
    QLineEdit* lineEditSubnetPrefixLength = nullptr;
    QLabel* m_pLabelIPv6GateWay = nullptr;
    QLineEdit* lineEditIPv6GateWay = nullptr;
    QLineEdit* m_pLineEditModifyPwd = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnModifyNetInfo = nullptr;
    QLineEdit* m_pLineEditDefaultPwd = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnComeback = nullptr;
};
