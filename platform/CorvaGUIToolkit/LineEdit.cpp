#include "CorvaGUIToolkit/LineEdit.h"

namespace CorvaGUIToolkit {

CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, [this] { emit SignalEditingFinished(text()); });
}

}  // namespace CorvaGUIToolkit
