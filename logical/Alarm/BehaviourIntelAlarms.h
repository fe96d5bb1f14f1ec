#pragma once

// Behaviour-analysis alarms of fixed type: a person standing up, people
// counting and crowd density.

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/FixedTypeIntelAlarm.h"
#include "logical/Alarm/PeopleCountAlarmDetails.h"
#include "logical/Alarm/PersonDensityDetails.h"
#include "logical/Alarm/StandUpAlarmDetails.h"

namespace corvane {

class CStandUpAlarm : public COnePictureIntelAlarm<CStandUpAlarmDetails, 100107>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CPeopleCountAlarm : public COnePictureIntelAlarm<CPeopleCountAlarmDetails, 100108>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CPersonDensityAlarm : public COnePictureIntelAlarm<CPersonDensityDetails, 100106>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

}  // namespace corvane
