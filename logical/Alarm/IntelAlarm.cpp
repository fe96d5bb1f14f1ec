#include "logical/Alarm/IntelAlarm.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CFaceSnapSmartAlarm)

CIntelAlarm::CIntelAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                         Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                         const std::string& channelGUID, const std::string& channelName, std::uint32_t picID)
    : CChannelAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName, picID,
                    kNoneID)
{
}

CFaceSnapSmartAlarm::CFaceSnapSmartAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                         Device::DeviceCategory category, const std::string& pluginID,
                                         std::time_t occurredTime, const std::string& channelGUID,
                                         const std::string& channelName, const std::string& details,
                                         std::uint32_t picID)
    : CChannelAlarm(kAlarmType, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                    picID, kNoneID),
      m_details(details)
{
}

const IAlarmDetails* CFaceSnapSmartAlarm::GetAlarmDetails() const
{
    return &m_details;
}

}  // namespace corvane
