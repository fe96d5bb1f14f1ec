#include "ui/MainWindow/SystemMenu.h"

namespace Corvane {

CSystemMenu::CSystemMenu(QAction* lockAction, QWidget* parent) : CMenu(parent)
{
    setTitle(tr("&System"));
    if (lockAction)
        addAction(lockAction);
}

}  // namespace Corvane
