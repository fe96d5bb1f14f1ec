#pragma once

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"

namespace Corvane {

class CGuidePageWidgetStornix;

// The recorder edition's guide: its one step page, without a home page or
// the link button; Close accepts on every step.
class CGuideDelegateStornix : public CAbstractGuideDelegate
{
public:
    explicit CGuideDelegateStornix(Ui::CGuideDialogClass* form);

    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;

private:
    CGuidePageWidgetStornix* StepPage() const;
};

}  // namespace Corvane
