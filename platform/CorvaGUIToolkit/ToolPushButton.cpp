#include "CorvaGUIToolkit/ToolPushButton.h"

namespace CorvaGUIToolkit {

CToolPushButton::CToolPushButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
}

}  // namespace CorvaGUIToolkit
