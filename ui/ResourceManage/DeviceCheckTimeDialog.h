#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// Synchronises the time of several devices at once; run modally.
class CDeviceCheckTimeDialog : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit CDeviceCheckTimeDialog(QWidget* parent);
};
