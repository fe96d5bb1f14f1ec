#include "CorvaGUIToolkit/RadioButton.h"

namespace CorvaGUIToolkit {

CRadioButton::CRadioButton(QWidget* parent) : QRadioButton(parent) {}

}  // namespace CorvaGUIToolkit
