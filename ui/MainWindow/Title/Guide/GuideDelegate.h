#pragma once

#include "ui/MainWindow/Title/Guide/HomeStepGuideDelegate.h"

namespace Corvane {

// The general guide: a home page advertising three features, then one step
// page for devices, groups and the record schedule.
class CGuideDelegate : public CHomeStepGuideDelegate
{
public:
    explicit CGuideDelegate(Ui::CGuideDialogClass* form);

    void Home() override;
};

}  // namespace Corvane
