#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The queue-length report's entry in the main window: frame
// "WaitInLineDetection". Created by its application plug-in.
class CWaitInLineDetectionInterface final : public CReportPageDescriptor
{
public:
    CWaitInLineDetectionInterface();
    ~CWaitInLineDetectionInterface() override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
