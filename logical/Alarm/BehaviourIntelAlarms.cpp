#include "logical/Alarm/BehaviourIntelAlarms.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CStandUpAlarm)
CORVANE_DEFINE_ALARM_POOL(CPeopleCountAlarm)
CORVANE_DEFINE_ALARM_POOL(CPersonDensityAlarm)

CStandUpAlarm::CStandUpAlarm(const std::string& deviceGUID, const std::string& deviceName,
                             Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                             const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                             const std::string& details, std::uint32_t picID)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details)
{
}

CPeopleCountAlarm::CPeopleCountAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                     Device::DeviceCategory category, const std::string& pluginID,
                                     std::time_t occurredTime, const std::string& channelGUID,
                                     const std::string& channelName, std::time_t pulseTime, const std::string& details,
                                     std::uint32_t picID)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details)
{
}

CPersonDensityAlarm::CPersonDensityAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                         Device::DeviceCategory category, const std::string& pluginID,
                                         std::time_t occurredTime, const std::string& channelGUID,
                                         const std::string& channelName, std::time_t pulseTime,
                                         const std::string& details, std::uint32_t picID)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details)
{
}

}  // namespace corvane
