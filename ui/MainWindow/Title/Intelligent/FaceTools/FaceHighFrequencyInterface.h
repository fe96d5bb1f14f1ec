#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The frequently-appeared-person page's entry in the main window: frame
// "FaceHighFrequencyAlarm". Created by its application plug-in.
class CFaceHighFrequencyInterface final : public CReportPageDescriptor
{
public:
    CFaceHighFrequencyInterface();
    ~CFaceHighFrequencyInterface() override;

    QString GetWorkInfomation() const override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
