#pragma once

#include "ui/MainWindow/ToolDialogs/Explorer.h"

// "Browse Clip Files": the browser over the clips saved locally, a tool
// window of the File menu.
class CVedioExplorer : public CExplorer
{
    Q_OBJECT

public:
    explicit CVedioExplorer(QWidget* parent);
};
