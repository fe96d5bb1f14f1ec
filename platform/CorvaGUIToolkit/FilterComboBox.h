#pragma once

#include "CorvaGUIToolkit/ComboBox.h"

namespace CorvaGUIToolkit {

// A combo box whose entries can be looked for by typing: the typed text
// offers the entries that contain it, whatever the case; picking one chooses
// it. Text that chooses nothing goes back to the current entry on leaving.
class CFilterComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CFilterComboBox(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace CorvaGUIToolkit
