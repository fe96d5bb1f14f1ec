#pragma once

#include "ui/MainWindow/DialogPage.h"

namespace Corvane {

// The recorder edition's "DiskManagement" entry: a dialog page that opens
// the disk management page in its host dialog.
class CDiskConfigInterface : public CDialogPage
{
public:
    CDiskConfigInterface();

    void ShowDialog(QWidget* parent) override;
};

}  // namespace Corvane
