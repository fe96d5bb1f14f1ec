#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The vehicle picture search's entry in the main window: frame
// "SmartPictureVehicle" and a CSmartPictureWnd of its kind. Created by
// application plug-ins.
class CSmartPictureVehicleInterface final : public CReportPageDescriptor
{
public:
    CSmartPictureVehicleInterface();
    ~CSmartPictureVehicleInterface() override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
