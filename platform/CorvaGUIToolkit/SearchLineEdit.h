#pragma once

#include "CorvaGUIToolkit/LineEdit.h"

namespace CorvaGUIToolkit {

// The search line above a list or tree: what is typed is the filter text,
// reported at each change; a clear button empties it.
class CSearchLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);

    QString GetFilterText() const;
    // Empties the line, which reports an empty filter text.
    void ClearFilterText();

signals:
    void SignalFilterTextChanged(const QString& text);
    // The user asks for the next match (Return).
    void SignalSearch();
};

}  // namespace CorvaGUIToolkit
