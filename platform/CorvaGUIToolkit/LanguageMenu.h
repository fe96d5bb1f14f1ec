#pragma once

#include "CorvaGUIToolkit/Menu.h"

class QAction;

namespace CorvaGUIToolkit {

// A menu of languages whose entries are pictures of each language's name in
// its own script, so that a user finds the language whatever the client
// shows at present and whatever fonts the workstation has. Each entry draws
// its picture at full size where a menu entry has its text. GUI thread.
class CLanguageMenu : public CMenu
{
    Q_OBJECT

public:
    explicit CLanguageMenu(const QString& title, QWidget* parent = nullptr);

    // The entry of one language; null, nothing added, when the picture's
    // header cannot be read. The entry has no text of its own; its picture
    // is read when the menu is first shown.
    QAction* AddLanguageAction(const QString& picturePath);
};

}  // namespace CorvaGUIToolkit
