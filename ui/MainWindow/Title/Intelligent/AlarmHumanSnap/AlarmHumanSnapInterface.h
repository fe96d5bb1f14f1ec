#pragma once

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/LiveAlarmPageDescriptor.h"

namespace Corvane {

class CAlarmHumanSnapDlg;

// The target-capture alarm page's entry in the main window: frame
// "AlarmHumanSnap" and a CAlarmHumanSnapDlg made when the page is
// first asked for after InitUi. Created by its application plug-in.
class CAlarmHumanSnapInterface final : public CLiveAlarmPageDescriptor<CAlarmHumanSnapDlg>
{
public:
    CAlarmHumanSnapInterface();
    ~CAlarmHumanSnapInterface() override;
};

}  // namespace Corvane
