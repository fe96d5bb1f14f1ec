#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureBehaviorInterface.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureResources.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

namespace Corvane {

namespace {

const PageTexts kBehaviorPicturePage{
    "SmartPictureBehavior",
    "CSmartPictureBehaviorInterface",
    QT_TRANSLATE_NOOP("CSmartPictureBehaviorInterface", "Behavior Analysis"),
    QT_TRANSLATE_NOOP("CSmartPictureBehaviorInterface", "Search Behavior Analysis Pictures."),
    ":/Corvane/ControlPanel/Images/ControlPanel/BehaviorAnalyse.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/BehaviorAnalyse.png",
    ":/Corvane/Menu/Images/System/Menu/BehaviorAnalyse.png"};

}  // namespace

CSmartPictureBehaviorInterface::CSmartPictureBehaviorInterface() : CReportPageDescriptor(kBehaviorPicturePage)
{
    InitSmartPictureResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CSmartPictureBehaviorInterface::~CSmartPictureBehaviorInterface() = default;

QWidget* CSmartPictureBehaviorInterface::MakePage() const
{
    return new CSmartPictureWnd(SmartPictureBehavior, nullptr);
}

}  // namespace Corvane
