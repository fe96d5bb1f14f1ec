#pragma once

class QSize;
class QWidget;

namespace CorvaGUIToolkit {

// Mix-in of a top-level window (the main window, an auxiliary drag frame)
// whose size the operator switches between a fixed size, maximised and full
// screen; the resolution menus and the layout restore ask it which state the
// window is in. The class deriving from it must also be a QWidget.
class CWidgetSizeFactory
{
public:
    virtual ~CWidgetSizeFactory() = default;

    bool IsMaximized() const;
    bool IsFullScreen() const;

    // Shows the window in the normal state at the given size; it keeps its place
    // where it then still lies whole on its screen, else it moves onto it (its
    // top-left corner on the screen when it is larger than the screen).
    void ShowNormal(QWidget* window, const QSize& size);
    void ShowMaximized(QWidget* window);
    void ShowFullScreen(QWidget* window);

private:
    const QWidget* Window() const;
};

}  // namespace CorvaGUIToolkit
