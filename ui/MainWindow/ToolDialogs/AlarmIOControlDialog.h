#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// Switches the alarm outputs of the devices; the Tool menu keeps one and
// shows it again at every use.
class CAlarmIOControlDialog : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit CAlarmIOControlDialog(QWidget* parent);

    // Shows the dialog without blocking and brings it to the front.
    void Show();
};
