#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureVehicleInterface.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureResources.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

namespace Corvane {

namespace {

const PageTexts kVehiclePicturePage{
    "SmartPictureVehicle",
    "CSmartPictureVehicleInterface",
    QT_TRANSLATE_NOOP("CSmartPictureVehicleInterface", "Vehicle Recogination"),
    QT_TRANSLATE_NOOP("CSmartPictureVehicleInterface", "Seach Vehicle Recogination Pictures."),
    ":/Corvane/ControlPanel/Images/ControlPanel/VehicleRecogination.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/VehicleRecogination.png",
    ":/Corvane/Menu/Images/System/Menu/VehicleRecogination.png"};

}  // namespace

CSmartPictureVehicleInterface::CSmartPictureVehicleInterface() : CReportPageDescriptor(kVehiclePicturePage)
{
    InitSmartPictureResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CSmartPictureVehicleInterface::~CSmartPictureVehicleInterface() = default;

QWidget* CSmartPictureVehicleInterface::MakePage() const
{
    return new CSmartPictureWnd(SmartPictureVehicle, nullptr);
}

}  // namespace Corvane
