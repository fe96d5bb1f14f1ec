#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The human-body picture search's entry in the main window: frame
// "SmartPictureHuman" and a CSmartPictureWnd of its kind. Created by
// application plug-ins.
class CSmartPictureHumanInterface final : public CReportPageDescriptor
{
public:
    CSmartPictureHumanInterface();
    ~CSmartPictureHumanInterface() override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
