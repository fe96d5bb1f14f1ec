#include "CorvaGUIToolkit/ToolButton.h"

namespace CorvaGUIToolkit {

CToolButton::CToolButton(QWidget* parent) : QToolButton(parent) {}

}  // namespace CorvaGUIToolkit
