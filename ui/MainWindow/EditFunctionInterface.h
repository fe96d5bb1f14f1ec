#pragma once

#include "ui/MainWindow/DialogPage.h"

namespace Corvane {

// The "EditFunction" page: opening it runs the edit-function dialog, in which
// the user chooses the operation pages the client offers. Neither the
// control panel nor the View menu ever hides it.
class CEditFunctionInterface : public CDialogPage
{
public:
    CEditFunctionInterface();

    void ShowDialog(QWidget* parent) override;
};

}  // namespace Corvane
