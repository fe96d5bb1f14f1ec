#pragma once

#include <QRect>

class QWidget;

namespace Corvane {

// Whether the windowing system reports any screen; without one nothing can be placed.
bool HasScreens();

// The number of the screen holding the global point; the primary screen's
// when no screen does.
int ScreenNumberAt(const QPoint& globalPos);
QRect ScreenGeometry(int screenNumber);
// The geometry of the screen the widget is shown on.
QRect ScreenGeometryOf(const QWidget& widget);

}  // namespace Corvane
