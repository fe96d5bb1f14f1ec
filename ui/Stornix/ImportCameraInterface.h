#pragma once

#include "ui/MainWindow/DialogPage.h"

namespace Corvane {

// The recorder edition's "Import Camera" entry: a dialog page that opens
// the channel management page in its host dialog.
class CImportCameraInterface : public CDialogPage
{
public:
    CImportCameraInterface();

    void ShowDialog(QWidget* parent) override;
};

}  // namespace Corvane
