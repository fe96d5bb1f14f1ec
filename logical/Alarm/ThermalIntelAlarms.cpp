#include "logical/Alarm/ThermalIntelAlarms.h"

#include <utility>

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CTemperatureAlarm)
CORVANE_DEFINE_ALARM_POOL(CTemperatureDiffAlarm)
CORVANE_DEFINE_ALARM_POOL(CFireDetectionIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CSmokeDetectionIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CSmokeFireDetectionIntelAlarm)

CTemperatureAlarm::CTemperatureAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                     Device::DeviceCategory category, const std::string& pluginID,
                                     std::time_t occurredTime, const std::string& channelGUID,
                                     const std::string& channelName, std::time_t pulseTime, const std::string& details,
                                     std::uint32_t picID, std::uint32_t picID2, std::uint32_t preset,
                                     std::uint32_t regionID, const std::string& curThmp)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, picID2, details, preset, regionID, pulseTime, curThmp)
{
}

CFireDetectionIntelAlarm::CFireDetectionIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                                   Device::DeviceCategory category, const std::string& pluginID,
                                                   std::time_t occurredTime, const std::string& channelGUID,
                                                   const std::string& channelName, std::time_t pulseTime,
                                                   const std::string& details, std::uint32_t picID,
                                                   std::vector<std::string> subChannelIDs, std::uint32_t picID2,
                                                   std::uint32_t fireScanWaitMode)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, picID2, details),
      m_vecSubChannelIDs(std::move(subChannelIDs)), m_nFireScanWaitMode(fireScanWaitMode)
{
}

std::int32_t CFireDetectionIntelAlarm::GetFireScanWaitMode() const
{
    return static_cast<std::int32_t>(m_nFireScanWaitMode);
}

std::vector<std::string> CFireDetectionIntelAlarm::GetSubChannelIDs() const
{
    return m_vecSubChannelIDs;
}

}  // namespace corvane
