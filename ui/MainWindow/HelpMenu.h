#pragma once

#include "CorvaGUIToolkit/Menu.h"

namespace Corvane {

// The title's "&Help" menu. It is to hold the set-up guides, the user manual,
// the choice of language and the about box; until they are built the menu
// stands empty in its place.
class CHelpMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CHelpMenu(QWidget* parent);
};

}  // namespace Corvane
