#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitFaceImageCompareQrc()
{
    Q_INIT_RESOURCE(FaceImageCompare);
}

namespace Corvane {

void InitFaceImageCompareResources()
{
    static const bool registered = (InitFaceImageCompareQrc(), true);
    Q_UNUSED(registered);
}

}  // namespace Corvane
