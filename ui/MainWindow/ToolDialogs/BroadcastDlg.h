#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

// The voice broadcast to several devices, run modally.
class CBroadcastDlg : public Corvane::CUnavailableToolDialog
{
    Q_OBJECT

public:
    explicit CBroadcastDlg(QWidget* parent);

public slots:
    // The client is closing: the dialog must not keep it waiting.
    void OnCloseApp();
};
