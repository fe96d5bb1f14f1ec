#pragma once

class QObject;
class QPoint;
class QWidget;

namespace CorvaGUIToolkit {

// The window to give as parent to a dialog or tool window opened on behalf of
// object: a widget's own top-level window, or that of the nearest widget among
// object's Qt parents. Null when there is none (the application object, for
// one): the new window then stands on its own.
QWidget* GetParentWindow(QObject* object);

// The window that holds widget and is not itself shown over another one: the
// root of widget's parent chain, widget itself left out. With className, that
// window only when it inherits the class. Null when there is none.
QWidget* GetIndependentWindow(QWidget* widget, const char* className = nullptr);

// Whether there is a desktop area to place windows on (at least one screen).
bool IsAvailableDesktop();

// Centres the window on the screen it stands on (the primary one when none).
void MoveToScreenCenter(QWidget* window);

// The point kept inside the available area of the screen it lies on, or of
// the primary screen when it lies on none.
QPoint GetAvailablePoint(const QPoint& point);

}  // namespace CorvaGUIToolkit
