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

class CVehicleDetectionIntelAlarm : public CFixedTypeIntelAlarm<CVehicleDetectionAlarmDetails, 100501>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CVehicleDetectionIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                                const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                                const std::string& details, std::uint32_t picID);
};

class CMixedTrafficDetectionIntelAlarm : public CFixedTypeIntelAlarm<CMixedTrafficDetectionAlarmDetails, 100502>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CMixedTrafficDetectionIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                     Device::DeviceCategory category, const std::string& pluginID,
                                     std::time_t occurredTime, const std::string& channelGUID,
                                     const std::string& channelName, std::time_t pulseTime, const std::string& details,
                                     std::uint32_t picID);
};

// A vehicle of the black list.
class CBlackListIntelAlarm : public CFixedTypeIntelAlarm<CBlackWhiteListAlarmDetails, 100503>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CBlackListIntelAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                         const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                         const std::string& channelName, std::time_t pulseTime, const std::string& details,
                         std::uint32_t picID);
};

// A vehicle of the white list.
class CWhiteListIntelAlarm : public CFixedTypeIntelAlarm<CBlackWhiteListAlarmDetails, 100504>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CWhiteListIntelAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                         const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                         const std::string& channelName, std::time_t pulseTime, const std::string& details,
                         std::uint32_t picID);
};

class CShipsDetectionAlarm : public CFixedTypeIntelAlarm<CShipsDetectionAlarmDetails, 1004>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CShipsDetectionAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                         const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                         const std::string& channelName, std::time_t pulseTime, const std::string& details,
                         std::uint32_t picID, std::uint32_t picID2);
};

}  // namespace corvane
