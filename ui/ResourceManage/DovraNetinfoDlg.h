#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLabel;
class QLineEdit;

namespace Corvane {
struct tagDovraDeviceInfoV20;
}

// "Modify Network Parameter" of a device found on the network. Settings that
// do not fit the library's fields are refused; accepted only when the device
// took the settings.
class CDovraNetinfoDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CDovraNetinfoDlg(QWidget* parent, Corvane::tagDovraDeviceInfoV20* device);

private slots:
    void OnModifyNetInfo();
    void OnCopyMacInfo();
    void OnCopySoftvInfo();
    void OnCopySeriInfo();

private:
    bool Refuse(QLineEdit* field, const QString& message);
    // A text the library's 16-byte field can carry terminated.
    bool Fits(QLineEdit* field);

    Corvane::tagDovraDeviceInfoV20* m_pDevice = nullptr;
    QLabel* m_pLabelMac = nullptr;
    QLabel* m_pLabelSoftv = nullptr;
    QLabel* m_pLabelSerial = nullptr;
    QLabel* m_pLabelGateway = nullptr;
    QLineEdit* m_pLineEditIpAddr = nullptr;
    QLineEdit* m_pLineEditPort = nullptr;
    QLineEdit* m_pLineEditSubnetMask = nullptr;
    QLineEdit* m_pLineEditGateway = nullptr;
    QLineEdit* m_pLineEditPassword = nullptr;
    QLabel* m_labelModifyTip = nullptr;
};
