#include "CorvaGUIToolkit/WindowUtil.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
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

bool IsAvailableDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && !screen->availableGeometry().isEmpty();
}

void MoveToScreenCenter(QWidget* window)
{
    if (!window)
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QPoint GetAvailablePoint(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return point;
    const QRect area = screen->availableGeometry();
    return QPoint(qBound(area.left(), point.x(), area.right()), qBound(area.top(), point.y(), area.bottom()));
}

}  // namespace CorvaGUIToolkit
