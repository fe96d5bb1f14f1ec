#include "CorvaGUIToolkit/WidgetItem.h"

namespace CorvaGUIToolkit {

CWidgetItem::CWidgetItem(QWidget* widget, Qt::Alignment alignment) : QWidgetItem(widget)
{
    setAlignment(alignment);
}

}  // namespace CorvaGUIToolkit
