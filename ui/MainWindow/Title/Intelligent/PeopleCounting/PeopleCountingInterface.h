#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

namespace Corvane {

// The counting report's entry in the main window: frame "Counting", whose
// people-counting page searches with the smart-capability flag. Created by
// application plug-ins.
class CCountingInterface final : public CReportPageDescriptor
{
public:
    CCountingInterface();
    ~CCountingInterface() override;

private:
    QWidget* MakePage() const override;
};

// The people-counting report's entry: frame "PeopleCounting", the same page
// without the smart-capability flag.
class CPeopleCountingInterface final : public CReportPageDescriptor
{
public:
    CPeopleCountingInterface();
    ~CPeopleCountingInterface() override;

private:
    QWidget* MakePage() const override;
};

}  // namespace Corvane
