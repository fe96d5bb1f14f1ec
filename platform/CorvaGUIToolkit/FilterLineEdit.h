#pragma once

#include "CorvaGUIToolkit/LineEdit.h"

namespace CorvaGUIToolkit {

// The line edit in which a filter text is typed; a clear button empties it at once.
class CFilterLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
