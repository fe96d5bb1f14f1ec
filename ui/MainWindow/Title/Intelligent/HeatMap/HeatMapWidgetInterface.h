#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The heat-map report's entry in the main window: frame "HeatMap" and its
// page CHeatMapWidget. Created by application plug-ins.
class CHeatMapWidgetInterface final : public CReportPageDescriptor
{
public:
    CHeatMapWidgetInterface();
    ~CHeatMapWidgetInterface() override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
