#include "CorvaGUIToolkit/ValidateLineEdit.h"

namespace CorvaGUIToolkit {

CValidateLineEdit::CValidateLineEdit(QWidget* parent) : CLineEdit(parent) {}

}  // namespace CorvaGUIToolkit
