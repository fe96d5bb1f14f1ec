#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// The abstract video player of the Tool menu, a tool window.
class CAbstractPlayBack : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit CAbstractPlayBack(QWidget* parent);
};
