#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

namespace Corvane {

// The viewer of exported client-log and device-log files, a tool window.
class LoadLogFile : public CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit LoadLogFile(QWidget* parent);
};

}  // namespace Corvane
