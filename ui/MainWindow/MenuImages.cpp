#include "ui/MainWindow/MenuImages.h"

#include <QtGlobal>

#include "CorvaGUIToolkit/DeferredIcon.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitMenuImagesResources()
{
    Q_INIT_RESOURCE(MenuImages);
}

namespace Corvane {

void InitMenuImages()
{
    static const bool s_bRegistered = (InitMenuImagesResources(), true);
    Q_UNUSED(s_bRegistered);
}

QString MenuPicturePath(const char* file)
{
    return QStringLiteral(":/Corvane/Menu/Images/System/Menu/") + QLatin1String(file);
}

// The picture is read when its menu is first drawn; a missing one gives the
// icon Qt makes of its path.
QIcon MenuIcon(const char* file)
{
    const QString path = MenuPicturePath(file);
    const QIcon icon = CorvaGUIToolkit::DeferredIcon(path);
    return icon.isNull() ? QIcon(path) : icon;
}

}  // namespace Corvane
