#pragma once

#include "CorvaGUIToolkit/Menu.h"

class QAction;

namespace Corvane {

// The title's "&System" menu, headed by the title's lock action. Switching
// the user and the configuration import and export come with the system
// menu's own subsystem.
class CSystemMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    CSystemMenu(QAction* lockAction, QWidget* parent);
};

}  // namespace Corvane
