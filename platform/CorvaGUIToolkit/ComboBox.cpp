#include "CorvaGUIToolkit/ComboBox.h"

namespace CorvaGUIToolkit {

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) {}

void CComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& data)
{
    addItem(text, data);
    if (!toolTip.isEmpty())
        setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}

}  // namespace CorvaGUIToolkit
