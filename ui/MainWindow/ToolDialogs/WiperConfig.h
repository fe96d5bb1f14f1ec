#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// Switches the wipers of several cameras at once; a tool window of the Tool menu.
class CWiperConfig : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit CWiperConfig(QWidget* parent);
};
