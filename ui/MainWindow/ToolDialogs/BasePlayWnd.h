#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// The player of the local video files, a tool window. With canOpenFile the
// operator may pick the file to play himself.
class CBasePlayWnd : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    CBasePlayWnd(QWidget* parent, bool canOpenFile);

    bool CanOpenFile() const { return m_bCanOpenFile; }

private:
    const bool m_bCanOpenFile;
};
