#include "CorvaGUIToolkit/SpinBox.h"

namespace CorvaGUIToolkit {

CSpinBox::CSpinBox(QWidget* parent) : QSpinBox(parent) {}

}  // namespace CorvaGUIToolkit
