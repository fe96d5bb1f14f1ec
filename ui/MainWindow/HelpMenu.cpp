#include "ui/MainWindow/HelpMenu.h"

namespace Corvane {

CHelpMenu::CHelpMenu(QWidget* parent) : CMenu(parent)
{
    setTitle(tr("&Help"));
}

}  // namespace Corvane
