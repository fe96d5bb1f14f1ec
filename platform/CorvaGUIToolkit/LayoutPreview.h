#pragma once

// A small picture of a window layout: every window a framed rectangle, as the
// split chooser's buttons and the custom layout editor show them.
#include <QPixmap>
#include <QSize>

namespace CorvaGUIToolkit {

class CLayoutElementConfig;

QPixmap DrawLayoutPreview(const CLayoutElementConfig& layout, const QSize& size);

}  // namespace CorvaGUIToolkit
