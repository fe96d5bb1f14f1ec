#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The behaviour-analysis picture search's entry in the main window: frame
// "SmartPictureBehavior" and a CSmartPictureWnd of its kind. Created by
// application plug-ins.
class CSmartPictureBehaviorInterface final : public CReportPageDescriptor
{
public:
    CSmartPictureBehaviorInterface();
    ~CSmartPictureBehaviorInterface() override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
