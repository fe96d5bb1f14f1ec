#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceComparisonAlarmResources.h"

namespace Corvane {

namespace {

const PageTexts kHumanSnapAlarmPage{
    "AlarmHumanSnap",
    "CAlarmHumanSnapInterface",
    QT_TRANSLATE_NOOP("CAlarmHumanSnapInterface", "Target Capture Alarm"),
    QT_TRANSLATE_NOOP("CAlarmHumanSnapInterface", "Display target capture alarm information."),
    ":/Corvane/ControlPanel/Images/ControlPanel/AlarmTargetCapture.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/AlarmTargetCapture.png",
    ":/Corvane/Menu/Images/System/Menu/AlarmTargetCapture.png"};

}  // namespace

CAlarmHumanSnapInterface::CAlarmHumanSnapInterface() : CLiveAlarmPageDescriptor(kHumanSnapAlarmPage)
{
    InitFaceComparisonAlarmResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CAlarmHumanSnapInterface::~CAlarmHumanSnapInterface() = default;

}  // namespace Corvane
