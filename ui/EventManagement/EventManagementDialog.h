#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Corvane {

class CEventManagement;

// An event-management page of its own in a fixed-size dialog, for plug-ins.
// Closing it first lets the page offer to save the current tab's changes.
class CEventManagementDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CEventManagementDialog(QWidget* parent = nullptr);

private slots:
    void OnClose();

private:
    CEventManagement* m_pEventManagement = nullptr;
};

}  // namespace Corvane
