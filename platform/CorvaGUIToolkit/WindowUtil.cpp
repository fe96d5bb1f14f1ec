#include "CorvaGUIToolkit/WindowUtil.h"

#include <QWidget>

namespace CorvaGUIToolkit {

QWidget* GetParentWindow(QObject* object)
{
    for (QObject* current = object; current; current = current->parent()) {
        if (current->isWidgetType())
            return static_cast<QWidget*>(current)->window();
    }
    return nullptr;
}

QWidget* GetIndependentWindow(QWidget* widget, const char* className)
{
    QWidget* root = widget ? widget->parentWidget() : nullptr;
    while (root && root->parentWidget())
        root = root->parentWidget();
    if (root && className && !root->inherits(className))
        return nullptr;
    return root;
}

}  // namespace CorvaGUIToolkit
