#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFaceContrastInterface.h"

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceComparisonAlarmResources.h"

namespace Corvane {

namespace {

const PageTexts kFaceContrastAlarmPage{
    "AlarmFaceContrast",
    "CAlarmFaceContrastInterface",
    QT_TRANSLATE_NOOP("CAlarmFaceContrastInterface", "Face Picture Comparison Alarm"),
    QT_TRANSLATE_NOOP("CAlarmFaceContrastInterface", "Display Face Picture Comparison Alarm Info."),
    ":/Corvane/ControlPanel/Images/ControlPanel/AlarmFaceContrast.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/AlarmFaceContrast.png",
    ":/Corvane/Menu/Images/System/Menu/AlarmFaceContrast.png"};

}  // namespace

CAlarmFaceContrastInterface::CAlarmFaceContrastInterface() : CLiveAlarmPageDescriptor(kFaceContrastAlarmPage)
{
    InitFaceComparisonAlarmResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CAlarmFaceContrastInterface::~CAlarmFaceContrastInterface() = default;

}  // namespace Corvane
