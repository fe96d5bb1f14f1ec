#include "logical/Alarm/FaceIntelAlarms.h"

#include <utility>

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CFaceSnapIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CFaceThermometryIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CFaceSnapBlackListIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CFaceSnapWhiteListIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CHumanSnapAlarm)
CORVANE_DEFINE_ALARM_POOL(CPanoramicLinkageIntelAlarm)
CORVANE_DEFINE_ALARM_POOL(CHighFrequencyAlarm)

CFaceThermometryIntelAlarm::CFaceThermometryIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                                       Device::DeviceCategory category, const std::string& pluginID,
                                                       std::time_t occurredTime, const std::string& channelGUID,
                                                       const std::string& channelName, std::time_t pulseTime,
                                                       const std::string& details, std::uint32_t picID,
                                                       std::uint32_t picID2, float temperature, float alarmTemperature)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, picID2, details, temperature, alarmTemperature)
{
}

CHumanSnapAlarm::CHumanSnapAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                 Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                                 const std::string& channelGUID, const std::string& channelName, std::time_t pulseTime,
                                 const std::string& details, std::uint32_t picID, std::vector<std::uint32_t> subPicIDs,
                                 const std::vector<AlarmPictureBufferInfo>& picBuffers,
                                 const IntelAlarmInfoStruct& info)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details),
      m_vecSubPicIDs(std::move(subPicIDs)), m_vecPicBuffers(picBuffers)
{
    AssignIntelAlarmInfo(info);
}

std::vector<std::uint32_t> CHumanSnapAlarm::GetAlarmPicSubIDs() const
{
    return m_vecSubPicIDs;
}

std::vector<AlarmPictureBufferInfo> CHumanSnapAlarm::GetAlarmPicBufferInfo() const
{
    return m_vecPicBuffers;
}

CPanoramicLinkageIntelAlarm::CPanoramicLinkageIntelAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                                         Device::DeviceCategory category, const std::string& pluginID,
                                                         std::time_t occurredTime, const std::string& channelGUID,
                                                         const std::string& channelName, std::time_t pulseTime,
                                                         const std::string& details, std::uint32_t picID,
                                                         std::vector<std::uint32_t> subPicIDs)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details),
      m_vecSubPicIDs(std::move(subPicIDs))
{
}

std::vector<std::uint32_t> CPanoramicLinkageIntelAlarm::GetAlarmPicSubIDs() const
{
    return m_vecSubPicIDs;
}

CHighFrequencyAlarm::CHighFrequencyAlarm(const std::string& deviceGUID, const std::string& deviceName,
                                         Device::DeviceCategory category, const std::string& pluginID,
                                         std::time_t occurredTime, const std::string& channelGUID,
                                         const std::string& channelName, std::time_t pulseTime,
                                         const std::string& details, std::uint32_t picID,
                                         const std::vector<AlarmPictureBufferInfo>& picBuffers,
                                         IntelAlarmInfoStruct info)
    : CFixedTypeIntelAlarm(deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName,
                           pulseTime, picID, kNoneID, details),
      m_vecPicBuffers(picBuffers)
{
    AssignIntelAlarmInfo(info);
}

std::vector<AlarmPictureBufferInfo> CHighFrequencyAlarm::GetAlarmPicBufferInfo() const
{
    return m_vecPicBuffers;
}

}  // namespace corvane
