#include "logical/Alarm/TrafficIntelAlarms.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CVehicleDetectionIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CMixedTrafficDetectionIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CBlackListIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CWhiteListIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CShipsDetectionAlarm)

CVehicleDetectionIntelAlarm::CVehicleDetectionIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                                         Device::DeviceCategory category, const std::string& pluginID,
                                                         std::time_t occurredTime, const std::string& channelGUID,
                                                         const std::string& channelName, std::time_t pulseTime,
                                                         const std::string& details, std::uint32_t picID)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details)
{
}

CMixedTrafficDetectionIntelAlarm::CMixedTrafficDetectionIntelAlarm(
    const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
    const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
    const std::string& channelName, std::time_t pulseTime, const std::string& details, std::uint32_t picID)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details)
{
}

CBlackListIntelAlarm::CBlackListIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                           Device::DeviceCategory category, const std::string& pluginID,
                                           std::time_t occurredTime, const std::string& channelGUID,
                                           const std::string& channelName, std::time_t pulseTime,
                                           const std::string& details, std::uint32_t picID)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details)
{
}

CWhiteListIntelAlarm::CWhiteListIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                           Device::DeviceCategory category, const std::string& pluginID,
                                           std::time_t occurredTime, const std::string& channelGUID,
                                           const std::string& channelName, std::time_t pulseTime,
                                           const std::string& details, std::uint32_t picID)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details)
{
}

CShipsDetectionAlarm::CShipsDetectionAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                           Device::DeviceCategory category, const std::string& pluginID,
                                           std::time_t occurredTime, const std::string& channelGUID,
                                           const std::string& channelName, std::time_t pulseTime,
                                           const std::string& details, std::uint32_t picID, std::uint32_t picID2)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, picID2, details)
{
}

}  // namespace corvane
