#pragma once

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"

class QStackedWidget;
class QString;

namespace Corvane {

// A delegate of a home page and one step page at index 1 of the dialog's
// stack, the step page itself a delegate: Next from the home page starts the
// steps, on the step page it steps on; Previous and Finished are the step
// page's. Home is each guide's own.
class CHomeStepGuideDelegate : public CAbstractGuideDelegate
{
public:
    static constexpr int kStepPageIndex = 1;

    void Previous() override;
    void Next() override;
    // The step page's answer; false on any other page.
    bool Finished() override;

protected:
    // who begins the Qt warnings.
    CHomeStepGuideDelegate(Ui::CGuideDialogClass* form, const char* who);

    // The step page when it is the page shown, else null.
    CAbstractGuideDelegate* ShownStepPage() const;
    // Ends the steps and makes the first home page of the stack current,
    // without the step buttons; the close button says closeText.
    void ShowHomePage(const QString& closeText);

private:
    QStackedWidget* Pages() const;

    const char* m_szWho;
};

}  // namespace Corvane
