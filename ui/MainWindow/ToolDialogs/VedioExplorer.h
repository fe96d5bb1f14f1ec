#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// The browser of the video clips saved locally, a tool window of the File menu.
class CVedioExplorer : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit CVedioExplorer(QWidget* parent);
};
