#include "CorvaGUIToolkit/LineEdit.h"

namespace CorvaGUIToolkit {

CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent) {}

}  // namespace CorvaGUIToolkit
