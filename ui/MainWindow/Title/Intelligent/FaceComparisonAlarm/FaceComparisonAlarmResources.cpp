#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceComparisonAlarmResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitFaceComparisonAlarmQrc()
{
    Q_INIT_RESOURCE(FaceComparisonAlarm);
    // The page's style sheet is the main window's and the video windows'.
    Q_INIT_RESOURCE(MainWindowStyle);
    Q_INIT_RESOURCE(StreamPlayWindow);
}

namespace Corvane {

void InitFaceComparisonAlarmResources()
{
    static const bool registered = (InitFaceComparisonAlarmQrc(), true);
    Q_UNUSED(registered);
}

}  // namespace Corvane
