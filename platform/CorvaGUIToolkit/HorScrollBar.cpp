#include "CorvaGUIToolkit/HorScrollBar.h"

namespace CorvaGUIToolkit {

CHorScrollBar::CHorScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

}  // namespace CorvaGUIToolkit
