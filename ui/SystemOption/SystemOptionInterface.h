#pragma once

#include "ui/MainWindow/DialogPage.h"

namespace Corvane {

// The system options page ("SystemOption"): a dialog page that opens the
// options dialog on the given parent; it never gets a tab.
class CSystemOptionInterface : public CDialogPage
{
public:
    CSystemOptionInterface();

    // Runs the options dialog modally, on its first page.
    void ShowDialog(QWidget* parent) override;
};

}  // namespace Corvane
