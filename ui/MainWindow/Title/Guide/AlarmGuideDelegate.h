#pragma once

#include "ui/MainWindow/Title/Guide/HomeStepGuideDelegate.h"

namespace Corvane {

// The security-control-panel wizard of the guide dialog's type 1: a home page
// without a bottom bar, then one step page for the panel's set-up.
class CAlarmGuideDelegate : public CHomeStepGuideDelegate
{
public:
    explicit CAlarmGuideDelegate(Ui::CGuideDialogClass* form);
    ~CAlarmGuideDelegate() override;

    void Home() override;
};

}  // namespace Corvane
