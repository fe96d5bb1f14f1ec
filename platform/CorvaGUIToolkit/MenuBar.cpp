#include "CorvaGUIToolkit/MenuBar.h"

namespace CorvaGUIToolkit {

CMenuBar::CMenuBar(QWidget* parent) : QMenuBar(parent) {}

}  // namespace CorvaGUIToolkit
