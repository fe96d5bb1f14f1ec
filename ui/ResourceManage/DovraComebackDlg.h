#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLabel;
class QLineEdit;

namespace Corvane {
struct tagDovraDeviceInfoV20;
}

// "Restore Default Password" of a device found on the network, with its
// security code. Accepted only when the device restored it.
class CDovraComebackDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CDovraComebackDlg(QWidget* parent, Corvane::tagDovraDeviceInfoV20* device);

private slots:
    void OnComebackinfo();

private:
    Corvane::tagDovraDeviceInfoV20* m_pDevice = nullptr;
    QLineEdit* m_pLineEditPasswordComeback = nullptr;
    QLabel* m_labelComebackTip = nullptr;
};
