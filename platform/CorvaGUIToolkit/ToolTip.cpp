#include "CorvaGUIToolkit/ToolTip.h"

#include <QToolTip>

namespace CorvaGUIToolkit {

void CToolTip::ShowText(const QPoint& globalPos, const QString& text, QWidget* widget)
{
    QToolTip::showText(globalPos, text, widget);
}

}  // namespace CorvaGUIToolkit
