#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// Arms and disarms the devices; run modally from the Tool menu.
class CDeviceSetalarm : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit CDeviceSetalarm(QWidget* parent);
};
