#pragma once

#include <QIcon>

class QString;

namespace CorvaGUIToolkit {

// The icon of a picture file whose picture is read when the icon is first
// drawn or asked for a pixmap; only its header is read now. A file whose
// header cannot be read gives a null icon.
QIcon DeferredIcon(const QString& path);

}  // namespace CorvaGUIToolkit
