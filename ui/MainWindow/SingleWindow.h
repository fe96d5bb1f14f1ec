#pragma once

#include <utility>

#include <QPointer>
#include <QWidget>

namespace Corvane {

// The one tool window of its kind that a menu keeps: made on parent with
// the further arguments the first time (and again should it have been
// deleted with its parent), raised every time.
template <class Window, class... Args>
Window* SingleWindow(QPointer<Window>& window, QWidget* parent, Args&&... args)
{
    if (!window)
        window = new Window(parent, std::forward<Args>(args)...);
    window->raise();
    return window;
}

}  // namespace Corvane
