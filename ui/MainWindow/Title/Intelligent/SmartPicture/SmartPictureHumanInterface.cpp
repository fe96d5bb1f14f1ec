#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureHumanInterface.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureResources.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

namespace Corvane {

namespace {

const PageTexts kHumanPicturePage{"SmartPictureHuman",
                                  "CSmartPictureHumanInterface",
                                  QT_TRANSLATE_NOOP("CSmartPictureHumanInterface", "Human Body Search"),
                                  QT_TRANSLATE_NOOP("CSmartPictureHumanInterface", "Human Recognition Pictures."),
                                  ":/Corvane/ControlPanel/Images/ControlPanel/HumanRecogination.png",
                                  ":/Corvane/Navigate/Images/Public/Component/Navigate/HumanRecogination.png",
                                  ":/Corvane/Menu/Images/System/Menu/HumanRecogination.png"};

}  // namespace

CSmartPictureHumanInterface::CSmartPictureHumanInterface() : CReportPageDescriptor(kHumanPicturePage)
{
    InitSmartPictureResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CSmartPictureHumanInterface::~CSmartPictureHumanInterface() = default;

QWidget* CSmartPictureHumanInterface::MakePage() const
{
    return new CSmartPictureWnd(SmartPictureHuman, nullptr);
}

}  // namespace Corvane
