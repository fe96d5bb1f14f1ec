#pragma once

// Thermal alarms of fixed type: temperature, temperature difference, fire and
// smoke.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/FixedTypeIntelAlarm.h"
#include "logical/Alarm/SmokeForeDetecionAlarmDetails.h"
#include "logical/Alarm/TemperatureAlarmDetails.h"
#include "logical/Alarm/TemperatureDiffAlarmDetails.h"

namespace corvane {

// Its details also hold the preset, the region and the current temperature, with the pulse time as their time.
class CTemperatureAlarm : public CFixedTypeIntelAlarm<CTemperatureAlarmDetails, 1002>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CTemperatureAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                      const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                      const std::string& channelName, std::time_t pulseTime, const std::string& details,
                      std::uint32_t picID, std::uint32_t picID2, std::uint32_t preset, std::uint32_t regionID,
                      const std::string& curThmp);
};

class CTemperatureDiffAlarm : public CTwoPictureIntelAlarm<CTemperatureDiffAlarmDetails, 1003>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

// The one alarm with sub-channels and a fire-scan wait mode.
class CFireDetectionIntelAlarm : public CFixedTypeIntelAlarm<CSmokeForeDetecionAlarmDetails, 100801>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CFireDetectionIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                             Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                             const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                             const std::string& details, std::uint32_t picID, std::vector<std::string> subChannelIDs,
                             std::uint32_t picID2, std::uint32_t fireScanWaitMode);

    std::int32_t GetFireScanWaitMode() const override;
    std::vector<std::string> GetSubChannelIDs() const override;

private:
    std::vector<std::string> m_vecSubChannelIDs;
    std::uint32_t m_nFireScanWaitMode;
};

class CSmokeDetectionIntelAlarm : public CTwoPictureIntelAlarm<CSmokeForeDetecionAlarmDetails, 100802>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

class CSmokeFireDetectionIntelAlarm : public CTwoPictureIntelAlarm<CSmokeForeDetecionAlarmDetails, 100803>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    using CTwoPictureIntelAlarm::CTwoPictureIntelAlarm;
};

}  // namespace corvane
