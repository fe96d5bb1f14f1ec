#include "CorvaPlayWindow/ui/Playback/BasePlayWndMenu.h"

#include <QPoint>

namespace CorvaPlayWindow {

CBasePlayWndMenu::CBasePlayWndMenu(QWidget* parent) : CorvaGUIToolkit::CMenu(parent) {}

void CBasePlayWndMenu::AddMenuSeparator()
{
    AddMenuSeparator(this);
}

void CBasePlayWndMenu::AddMenuSeparator(QMenu* menu)
{
    if (!menu || menu->actions().isEmpty() || menu->actions().constLast()->isSeparator())
        return;
    menu->addSeparator();
}

void CBasePlayWndMenu::ShowPopupMenu(const QPoint& pos)
{
    exec(pos);
}

}  // namespace CorvaPlayWindow
