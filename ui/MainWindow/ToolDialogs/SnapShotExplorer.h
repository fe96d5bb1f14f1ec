#pragma once

#include "ui/MainWindow/ToolDialogs/Explorer.h"

// "Browse Snapshot Files": the browser over the snapshots saved locally, run
// modally from the File menu.
class CSnapShotExplorer : public CExplorer
{
    Q_OBJECT

public:
    explicit CSnapShotExplorer(QWidget* parent);
};
