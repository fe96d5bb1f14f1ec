#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitSmartPicturePagesQrc()
{
    Q_INIT_RESOURCE(SmartPicturePages);
}

namespace Corvane {

void InitSmartPictureResources()
{
    static const bool registered = (InitSmartPicturePagesQrc(), true);
    Q_UNUSED(registered);
}

}  // namespace Corvane
