#pragma once

// Traffic alarms of fixed type: vehicles, mixed traffic, vehicle lists and
// ships.

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/BlackWhiteListAlarmDetails.h"
#include "logical/Alarm/FixedTypeIntelAlarm.h"
#include "logical/Alarm/MixedTrafficDetectionAlarmDetails.h"
#include "logical/Alarm/ShipsDetectionAlarmDetails.h"
#include "logical/Alarm/VehicleDetectionAlarmDetails.h"

namespace corvane {

class CVehicleDetectionIntelAlarm : public COnePictureIntelAlarm<CVehicleDetectionAlarmDetails, 100501>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CMixedTrafficDetectionIntelAlarm : public COnePictureIntelAlarm<CMixedTrafficDetectionAlarmDetails, 100502>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

// A vehicle of the black list.
class CBlackListIntelAlarm : public COnePictureIntelAlarm<CBlackWhiteListAlarmDetails, 100503>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

// A vehicle of the white list.
class CWhiteListIntelAlarm : public COnePictureIntelAlarm<CBlackWhiteListAlarmDetails, 100504>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using COnePictureIntelAlarm::COnePictureIntelAlarm;
};

class CShipsDetectionAlarm : public CTwoPictureIntelAlarm<CShipsDetectionAlarmDetails, 1004>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

}  // namespace corvane
