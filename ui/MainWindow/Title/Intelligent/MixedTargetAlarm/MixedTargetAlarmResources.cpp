#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetAlarmResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void InitMixedTargetAlarmDlgQrc()
{
    Q_INIT_RESOURCE(MixedTargetAlarmDlg);
}

namespace Corvane {

void InitMixedTargetAlarmResources()
{
    static const bool s_bRegistered = (InitMixedTargetAlarmDlgQrc(), true);
    Q_UNUSED(s_bRegistered);
}

}  // namespace Corvane
