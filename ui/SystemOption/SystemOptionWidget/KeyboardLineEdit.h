#pragma once

#include "CorvaGUIToolkit/LineEdit.h"

namespace Corvane {

// A read-only field that shows the Ctrl key combination pressed in it
// ("Ctrl + 7", "Ctrl + Page Down"); no key edits it otherwise.
class CKeyboardLineEdit : public CorvaGUIToolkit::CLineEdit
{
    Q_OBJECT

public:
    using CorvaGUIToolkit::CLineEdit::CLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace Corvane
