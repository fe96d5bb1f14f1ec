#pragma once

#include "CorvaGUIToolkit/LineEdit.h"

namespace CorvaGUIToolkit {

// The line edit in which a filter text is typed; a clear button empties it at
// once. Every change of the text is reported as the new filter.
class CFilterLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);

signals:
    void SignalFilterChanged(const QString& text);
};

}  // namespace CorvaGUIToolkit
