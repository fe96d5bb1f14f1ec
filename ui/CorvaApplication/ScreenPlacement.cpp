#include "ui/CorvaApplication/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Corvane {

bool HasScreens()
{
    return QGuiApplication::primaryScreen() != nullptr;
}

int ScreenNumberAt(const QPoint& globalPos)
{
    const int number = QGuiApplication::screens().indexOf(QGuiApplication::screenAt(globalPos));
    return number >= 0 ? number : QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
}

QRect ScreenGeometry(int screenNumber)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screenNumber >= 0 && screenNumber < screens.size() ? screens[screenNumber]->geometry() : QRect();
}

QRect ScreenGeometryOf(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    return screen ? screen->geometry() : QRect();
}

}  // namespace Corvane
