#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureFaceInterface.h"

#include <QCoreApplication>

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureResources.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

namespace Corvane {

namespace {

const PageTexts kFacePicturePage{"SmartPictureFace",
                                 "CSmartPictureFaceInterface",
                                 QT_TRANSLATE_NOOP("CSmartPictureFaceInterface", "Face Search"),
                                 QT_TRANSLATE_NOOP("CSmartPictureFaceInterface", "Search Face Pictures."),
                                 ":/Corvane/ControlPanel/Images/ControlPanel/FaceRecogination.png",
                                 ":/Corvane/Navigate/Images/Public/Component/Navigate/FaceRecogination.png",
                                 ":/Corvane/Menu/Images/System/Menu/FaceRecogination.png"};

}  // namespace

CSmartPictureFaceInterface::CSmartPictureFaceInterface() : CReportPageDescriptor(kFacePicturePage)
{
    InitSmartPictureResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CSmartPictureFaceInterface::~CSmartPictureFaceInterface() = default;

QString CSmartPictureFaceInterface::GetMenuName() const
{
    return QCoreApplication::translate("CSmartPictureFaceInterface", "Face Recogination");
}

QWidget* CSmartPictureFaceInterface::MakePage() const
{
    return new CSmartPictureWnd(SmartPictureFace, nullptr);
}

}  // namespace Corvane
