#pragma once

#include "ui/MainWindow/ToolDialogs/AboutDialog.h"

namespace Corvane {

// The about box of the PC-based recorder edition: its own name and logo.
class CAboutStornixDialog : public CAboutDialog
{
    Q_OBJECT

public:
    explicit CAboutStornixDialog(QWidget* parent);
};

}  // namespace Corvane
