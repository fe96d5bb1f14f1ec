#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// The browser of the snapshots saved locally, run modally from the File menu.
class CSnapShotExplorer : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit CSnapShotExplorer(QWidget* parent);
};
