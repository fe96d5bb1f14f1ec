#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The face check-in report's entry in the main window: frame "FaceCheckIn".
// Created by its application plug-in.
class CFaceCheckInInterface final : public CReportPageDescriptor
{
public:
    CFaceCheckInInterface();
    ~CFaceCheckInInterface() override;

    QString GetWorkInfomation() const override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
