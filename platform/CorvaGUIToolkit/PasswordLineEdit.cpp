#include "CorvaGUIToolkit/PasswordLineEdit.h"

namespace CorvaGUIToolkit {

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent) : CLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
}

}  // namespace CorvaGUIToolkit
