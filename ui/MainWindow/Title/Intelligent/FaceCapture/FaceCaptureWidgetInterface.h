#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The face-capture report's entry in the main window: frame "FaceCapture"
// and its page CFaceCaptureWidget. Created by application plug-ins.
class CFaceCaptureWidgetInterface final : public CReportPageDescriptor
{
public:
    CFaceCaptureWidgetInterface();
    ~CFaceCaptureWidgetInterface() override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
