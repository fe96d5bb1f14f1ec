#include "logical/Alarm/TrafficIntelAlarms.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CVehicleDetectionIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CMixedTrafficDetectionIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CBlackListIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CWhiteListIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CShipsDetectionAlarm)

}  // namespace corvane
