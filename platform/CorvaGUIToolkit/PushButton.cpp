#include "CorvaGUIToolkit/PushButton.h"

namespace CorvaGUIToolkit {

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent) {}

}  // namespace CorvaGUIToolkit
