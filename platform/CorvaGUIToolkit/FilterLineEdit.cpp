#include "CorvaGUIToolkit/FilterLineEdit.h"

namespace CorvaGUIToolkit {

CFilterLineEdit::CFilterLineEdit(QWidget* parent) : CLineEdit(parent)
{
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::SignalFilterChanged);
}

}  // namespace CorvaGUIToolkit
