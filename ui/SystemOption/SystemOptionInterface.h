#pragma once

#include "ui/MainWindow/DialogPage.h"

namespace Corvane {

// The system options page ("SystemOption"): a dialog page that opens the
// options dialog on the given parent; it never gets a tab. It also keeps the
// daily device time pass going for whoever is logged in.
class CSystemOptionInterface : public CDialogPage
{
public:
    CSystemOptionInterface();

    // The start-up login ran before the pages were built: the registry's
    // InitUi stands in for the switch the page missed.
    void InitUi() override;
    // Starts the daily time pass when "Automatic Synchronize Time" is stored.
    void UpdateAfterSwitchUser() override;
    // Runs the options dialog modally, on its first page.
    void ShowDialog(QWidget* parent) override;
};

}  // namespace Corvane
