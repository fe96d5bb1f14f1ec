#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

// The queue of the alarm e-mails still to be sent, as a tool window. The
// client sends no alarm e-mails yet, so the queue is always empty.
class CEmailMgrDialog : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CEmailMgrDialog(QWidget* parent = nullptr);
};
