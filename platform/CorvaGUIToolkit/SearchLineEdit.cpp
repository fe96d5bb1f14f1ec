#include "CorvaGUIToolkit/SearchLineEdit.h"

namespace CorvaGUIToolkit {

CSearchLineEdit::CSearchLineEdit(QWidget* parent) : CLineEdit(parent)
{
    setClearButtonEnabled(true);
    setPlaceholderText(tr("Search"));
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { emit SignalFilterTextChanged(text.trimmed()); });
    connect(this, &QLineEdit::returnPressed, this, &CSearchLineEdit::SignalSearch);
}

QString CSearchLineEdit::GetFilterText() const
{
    return text().trimmed();
}

void CSearchLineEdit::ClearFilterText()
{
    clear();
}

}  // namespace CorvaGUIToolkit
