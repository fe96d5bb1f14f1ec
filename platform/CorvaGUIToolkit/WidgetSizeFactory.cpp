#include "CorvaGUIToolkit/WidgetSizeFactory.h"

#include <QSize>
#include <QWidget>

#include "CorvaGUIToolkit/WindowUtil.h"

namespace CorvaGUIToolkit {

const QWidget* CWidgetSizeFactory::Window() const
{
    return dynamic_cast<const QWidget*>(this);
}

bool CWidgetSizeFactory::IsMaximized() const
{
    const QWidget* window = Window();
    return window && window->isMaximized();
}

bool CWidgetSizeFactory::IsFullScreen() const
{
    const QWidget* window = Window();
    return window && window->isFullScreen();
}

void CWidgetSizeFactory::ShowNormal(QWidget* window, const QSize& size)
{
    if (!window)
        return;
    window->showNormal();
    window->resize(size);
    // A window grown from where it stands would reach past the screen's edges:
    // it moves back no further than needed, keeping the size asked for.
    window->move(GetOnScreenGeometry(window).topLeft());
}

void CWidgetSizeFactory::ShowMaximized(QWidget* window)
{
    if (window)
        window->showMaximized();
}

void CWidgetSizeFactory::ShowFullScreen(QWidget* window)
{
    if (window)
        window->showFullScreen();
}

}  // namespace CorvaGUIToolkit
