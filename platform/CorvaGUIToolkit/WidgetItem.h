#pragma once

#include <QWidgetItem>

namespace CorvaGUIToolkit {

// A layout item for a widget with an alignment inside the item's cell, for
// layouts built item by item (QLayout::addItem); the widget must already be a
// child of the layout's widget.
class CWidgetItem : public QWidgetItem
{
public:
    CWidgetItem(QWidget* widget, Qt::Alignment alignment);
};

}  // namespace CorvaGUIToolkit
