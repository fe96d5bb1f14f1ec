#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"

#include <QCoreApplication>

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

CAlarmHumanSnapInterface::CAlarmHumanSnapInterface() : CReportPageDescriptor(kHumanSnapAlarmPage)
{
    InitFaceComparisonAlarmResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CAlarmHumanSnapInterface::~CAlarmHumanSnapInterface() = default;

bool CAlarmHumanSnapInterface::ShowView()
{
    if (auto* page = static_cast<CAlarmHumanSnapDlg*>(GetOperatorView()))
        page->EnableFunction(true);
    return true;
}

void CAlarmHumanSnapInterface::HideView()
{
    if (auto* page = static_cast<CAlarmHumanSnapDlg*>(BuiltPage())) {
        page->EnableFunction(false);
        page->ClosePreview();
    }
}

bool CAlarmHumanSnapInterface::IsWorking() const
{
    const auto* page = static_cast<const CAlarmHumanSnapDlg*>(BuiltPage());
    return page && page->IsWorking();
}

void CAlarmHumanSnapInterface::StopWorking()
{
    if (auto* page = static_cast<CAlarmHumanSnapDlg*>(BuiltPage()))
        page->ClosePreview();
}

QString CAlarmHumanSnapInterface::GetWorkInfomation() const
{
    return QCoreApplication::translate("CAlarmHumanSnapInterface", "The live view is in process.");
}

QWidget* CAlarmHumanSnapInterface::MakePage() const
{
    return new CAlarmHumanSnapDlg(nullptr);
}

}  // namespace Corvane
