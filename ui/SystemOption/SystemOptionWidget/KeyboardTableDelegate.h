#pragma once

#include "CorvaGUIToolkit/TableDelegate.h"

class QAbstractItemView;

namespace Corvane {

// The key table's delegate: a cell marked for a keyboard or joystick key
// capture is edited in a line edit that turns the pressed key into its text;
// every other cell gets the toolkit's editor (the cell's key list).
class CKeyboardTableDelegate : public CorvaGUIToolkit::CTableDelegate
{
    Q_OBJECT

public:
    // A cell whose data under this role is valid captures a Ctrl key of the PC keyboard.
    static constexpr int kKeyboardCaptureRole = 1257;
    // ... and under this role a joystick key.
    static constexpr int kJoystickCaptureRole = 1258;

    explicit CKeyboardTableDelegate(QAbstractItemView* view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace Corvane
