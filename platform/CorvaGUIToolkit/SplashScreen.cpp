#include "CorvaGUIToolkit/SplashScreen.h"

#include <QMouseEvent>

namespace CorvaGUIToolkit {

CSplashScreen::CSplashScreen(const QPixmap& pixmap, Qt::WindowFlags flags) : QSplashScreen(pixmap, flags) {}

void CSplashScreen::SetMessageInfo(const QString& text, int alignment, const QColor& color)
{
    showMessage(text, alignment, color);
}

void CSplashScreen::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

}  // namespace CorvaGUIToolkit
