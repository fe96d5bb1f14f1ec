#include "logical/Alarm/BehaviourIntelAlarms.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CStandUpAlarm)
CORVANE_DEFINE_ALARM_POOL(CPeopleCountAlarm)
CORVANE_DEFINE_ALARM_POOL(CPersonDensityAlarm)

}  // namespace corvane
