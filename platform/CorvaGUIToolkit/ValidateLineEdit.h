#pragma once

#include "CorvaGUIToolkit/LineEdit.h"

namespace CorvaGUIToolkit {

// The line edit that the forms give a validator (CRegExpValidator,
// CIntValidator); a class of its own so that the style sheet can mark such fields.
class CValidateLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
