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

class CStandUpAlarm : public CFixedTypeIntelAlarm<CStandUpAlarmDetails, 100107>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CStandUpAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                  const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                  const std::string& channelName, std::time_t pulseTime, const std::string& details,
                  std::uint32_t picID);
};

class CPeopleCountAlarm : public CFixedTypeIntelAlarm<CPeopleCountAlarmDetails, 100108>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CPeopleCountAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                      const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                      const std::string& channelName, std::time_t pulseTime, const std::string& details,
                      std::uint32_t picID);
};

class CPersonDensityAlarm : public CFixedTypeIntelAlarm<CPersonDensityDetails, 100106>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CPersonDensityAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                        const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                        const std::string& channelName, std::time_t pulseTime, const std::string& details,
                        std::uint32_t picID);
};

}  // namespace corvane
