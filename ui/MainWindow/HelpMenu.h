#pragma once

#include "CorvaGUIToolkit/Menu.h"

namespace Corvane {

// The title's "&Help" menu. Its guides, manual, languages and about box come
// with the help subsystem; until then the menu stands empty in its place.
class CHelpMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CHelpMenu(QWidget* parent);
};

}  // namespace Corvane
