#include "CorvaGUIToolkit/FilterComboBox.h"

#include <QCompleter>

namespace CorvaGUIToolkit {

CFilterComboBox::CFilterComboBox(QWidget* parent) : CComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

void CFilterComboBox::focusOutEvent(QFocusEvent* event)
{
    CComboBox::focusOutEvent(event);
    setEditText(itemText(currentIndex()));
}

}  // namespace CorvaGUIToolkit
