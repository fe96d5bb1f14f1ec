#pragma once

#include "CorvaGUIToolkit/Menu.h"

class QPoint;

namespace CorvaPlayWindow {

// Base of the play-window menus: the separator rule and the pop-up.
class CBasePlayWndMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CBasePlayWndMenu(QWidget* parent);

    // A separator only after an action that is not one: no menu starts with a
    // separator and no two follow each other.
    void AddMenuSeparator();
    static void AddMenuSeparator(QMenu* menu);
    // Runs the menu modally at the global position.
    void ShowPopupMenu(const QPoint& pos);

    virtual void SetDigitalZoomState(bool open) = 0;
};

}  // namespace CorvaPlayWindow
