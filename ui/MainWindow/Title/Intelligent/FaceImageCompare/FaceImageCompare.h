#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// Puts two face pictures side by side and has a device rate their
// likeness. The caller gives it its title, builds it with InitUI() and runs
// it modally.
class CFaceImageCompare : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit CFaceImageCompare(QWidget* parent);

    void InitUI();
};
