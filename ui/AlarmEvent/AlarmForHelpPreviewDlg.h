#pragma once

#include <string>

#include "CorvaGUIToolkit/BaseDialog.h"

namespace corvane {
using StrGUID = std::string;
}  // namespace corvane

namespace Corvane {

class CAlarmModel;

// The help-call window as far as this version has it: a dialog that says
// help calls are not available yet. It takes the calls the alarm panel hands
// it and does nothing with them; it never answers a call. GUI thread.
class AlarmForHelpPreviewDlg : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    AlarmForHelpPreviewDlg(CAlarmModel* pAlarmModel, QWidget* parent);

    void SetWndNormal();
    void SetPreview(unsigned int uAlarmIndex, const corvane::StrGUID& guidDevice, unsigned int uCameraID,
                    const QString& qstrCIDCode);
    void SetTimeout(const corvane::StrGUID& guidDevice);

signals:
    void SignalAnwserHelpAlarm();
};

}  // namespace Corvane
