#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceToolsResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitFaceToolsQrc()
{
    Q_INIT_RESOURCE(FaceTools);
}

namespace Corvane {

void InitFaceToolsResources()
{
    static const bool registered = (InitFaceToolsQrc(), true);
    Q_UNUSED(registered);
}

}  // namespace Corvane
