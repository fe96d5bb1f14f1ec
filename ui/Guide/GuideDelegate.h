#pragma once

#include "ui/Guide/AbstractGuideDelegate.h"

namespace Corvane {

class CGuidePageWidget;

// The general guide: a home page advertising three features, then one step
// page for devices, groups and the record schedule.
class CGuideDelegate : public CAbstractGuideDelegate
{
public:
    explicit CGuideDelegate(Ui::CGuideDialogClass* form);

    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;

private:
    CGuidePageWidget* CurrentStepPage() const;
};

}  // namespace Corvane
