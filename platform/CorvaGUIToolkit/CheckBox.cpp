#include "CorvaGUIToolkit/CheckBox.h"

namespace CorvaGUIToolkit {

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent) {}

}  // namespace CorvaGUIToolkit
