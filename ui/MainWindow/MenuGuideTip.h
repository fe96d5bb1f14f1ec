#pragma once

// The tip that points the user at an entry of the title's menu bar: a
// picture-shaped frame holding one bold line, made once per menu.

class QString;
class QWidget;

namespace CorvaGUIToolkit {
class CMenuStyleWidget;
}

namespace Corvane {

// A tip "m_pGuideTip" on the menu's window (the menu itself without one),
// sized and masked by the picture, a resource path, which is also its
// border image. It is not shown yet.
CorvaGUIToolkit::CMenuStyleWidget* MakeMenuGuideTip(QWidget* menu, const QString& picture, const QString& text);

}  // namespace Corvane
