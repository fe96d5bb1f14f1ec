#pragma once

#include "CorvaGUIToolkit/Menu.h"

class QAction;

namespace Corvane {

// The title's "&System" menu, headed by the title's lock action. It is to
// hold switching the user and the import and export of the client's
// configuration as well; for now it holds the lock only.
class CSystemMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    CSystemMenu(QAction* lockAction, QWidget* parent);
};

}  // namespace Corvane
