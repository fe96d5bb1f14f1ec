#include "logical/Alarm/NumberedObjectAlarms.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CSubBoardAlarm)
CORVANE_DEFINE_ALARM_POOL(CFanAlarm)
CORVANE_DEFINE_ALARM_POOL(CSwitchAlarm)
CORVANE_DEFINE_ALARM_POOL(CSensorAlarm)

}  // namespace corvane
