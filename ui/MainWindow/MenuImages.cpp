#include "ui/MainWindow/MenuImages.h"

#include <QtGlobal>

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

QIcon MenuIcon(const char* file)
{
    return QIcon(MenuPicturePath(file));
}

}  // namespace Corvane
