#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFaceContrastInterface.h"

#include <QCoreApplication>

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

CAlarmFaceContrastInterface::CAlarmFaceContrastInterface() : CReportPageDescriptor(kFaceContrastAlarmPage)
{
    InitFaceComparisonAlarmResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CAlarmFaceContrastInterface::~CAlarmFaceContrastInterface() = default;

bool CAlarmFaceContrastInterface::ShowView()
{
    if (auto* page = static_cast<CAlameForFaceContrastDlg*>(GetOperatorView()))
        page->EnableFunction(true);
    return true;
}

void CAlarmFaceContrastInterface::HideView()
{
    if (auto* page = static_cast<CAlameForFaceContrastDlg*>(BuiltPage())) {
        page->EnableFunction(false);
        page->ClosePreview();
    }
}

bool CAlarmFaceContrastInterface::IsWorking() const
{
    const auto* page = static_cast<const CAlameForFaceContrastDlg*>(BuiltPage());
    return page && page->IsWorking();
}

void CAlarmFaceContrastInterface::StopWorking()
{
    if (auto* page = static_cast<CAlameForFaceContrastDlg*>(BuiltPage()))
        page->ClosePreview();
}

QString CAlarmFaceContrastInterface::GetWorkInfomation() const
{
    return QCoreApplication::translate("CAlarmFaceContrastInterface", "The live view is in process.");
}

QWidget* CAlarmFaceContrastInterface::MakePage() const
{
    return new CAlameForFaceContrastDlg(nullptr);
}

}  // namespace Corvane
