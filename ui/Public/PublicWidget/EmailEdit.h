#pragma once

#include "CorvaGUIToolkit/LineEdit.h"

namespace Corvane {

// An e-mail address field in which ";" cannot be typed, since the address
// lists of the e-mail settings are separated by it. Pasted text is taken as it is.
class CEmailEdit : public CorvaGUIToolkit::CLineEdit
{
    Q_OBJECT

public:
    explicit CEmailEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace Corvane
