#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXInterface.h"

#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXDlg.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleSearchResources.h"

namespace Corvane {

namespace {

const PageTexts kVehicleSearchPage{
    "SmartPictureVehicleQVIX",
    "CSmartPictureVehicleQVIXInterface",
    QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXInterface", "Vehicle Search"),
    QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXInterface", "Vehicle Recognition Pictures."),
    ":/Corvane/ControlPanel/Images/ControlPanel/VehicleSearch.png",
    ":/Corvane/Navigate/Images/Public/Component/Navigate/VehicleSearch.png",
    ":/Corvane/Menu/Images/System/Menu/VehicleSearch.png"};

}  // namespace

CSmartPictureVehicleQVIXInterface::CSmartPictureVehicleQVIXInterface() : CReportPageDescriptor(kVehicleSearchPage)
{
    InitVehicleSearchResources();
}

// Out of line, so that the class's vtable lives with the client alone.
CSmartPictureVehicleQVIXInterface::~CSmartPictureVehicleQVIXInterface() = default;

QWidget* CSmartPictureVehicleQVIXInterface::MakePage() const
{
    return new CSmartPictureVehicleQVIXDlg(nullptr);
}

}  // namespace Corvane
