#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The road-traffic report's entry in the main window: frame "RoadTraffic"
// and its page CRoadTrafficDlg. Created by application plug-ins.
class CRoadTrafficInterface final : public CReportPageDescriptor
{
public:
    CRoadTrafficInterface();
    ~CRoadTrafficInterface() override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
