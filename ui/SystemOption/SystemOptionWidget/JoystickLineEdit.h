#pragma once

#include "CorvaGUIToolkit/LineEdit.h"

namespace Corvane {

// A read-only field for a joystick key: only Page Up shows ("Page Up", or
// "Ctrl + Page Up" with Ctrl); every key press is swallowed.
class CJoystickLineEdit : public CorvaGUIToolkit::CLineEdit
{
    Q_OBJECT

public:
    using CorvaGUIToolkit::CLineEdit::CLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace Corvane
