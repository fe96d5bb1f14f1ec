#include "CorvaGUIToolkit/TextEdit.h"

namespace CorvaGUIToolkit {

CTextEdit::CTextEdit(QWidget* parent) : QTextEdit(parent) {}

}  // namespace CorvaGUIToolkit
