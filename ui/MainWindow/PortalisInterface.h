#pragma once

#include "ui/MainWindow/DialogPage.h"

namespace Corvane {

// The access-control client's entry ("Portalis"), a dialog page that only
// its application plug-in hands out; opening it does nothing here, the
// plug-in shows that client itself.
class CPortalisInterface : public CDialogPage
{
public:
    CPortalisInterface();

    void ShowDialog(QWidget* parent) override;
};

}  // namespace Corvane
