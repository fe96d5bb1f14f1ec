#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The vehicle search's entry in the main window: frame
// "SmartPictureVehicleQVIX" and a CSmartPictureVehicleQVIXDlg, made by the
// first InitUi and owned. It never switches the page on or off and never
// reports work, so closing its tab never asks. Created by its application
// plug-in.
class CSmartPictureVehicleQVIXInterface final : public CReportPageDescriptor
{
public:
    CSmartPictureVehicleQVIXInterface();
    ~CSmartPictureVehicleQVIXInterface() override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
