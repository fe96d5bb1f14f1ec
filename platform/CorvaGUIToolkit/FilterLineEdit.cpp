#include "CorvaGUIToolkit/FilterLineEdit.h"

namespace CorvaGUIToolkit {

CFilterLineEdit::CFilterLineEdit(QWidget* parent) : CLineEdit(parent)
{
    setClearButtonEnabled(true);
}

}  // namespace CorvaGUIToolkit
