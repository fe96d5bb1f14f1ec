#include "logical/Alarm/ChannelAlarm.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CChannelAlarm)

CChannelAlarm::CChannelAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                             Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                             const std::string& channelGUID, const std::string& channelName, std::uint32_t picID,
                             std::uint32_t picID2)
    : CBaseAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime), m_strChannelGUID(channelGUID),
      m_strChannelName(channelName), m_nPicID(picID), m_nPicID2(picID2)
{
}

IAlarm::ObjectType CChannelAlarm::GetObjectType() const
{
    return ObjectChannel;
}

std::uint32_t CChannelAlarm::GetObjectID() const
{
    return m_nObjectID;
}

std::string CChannelAlarm::GetObjectGUID() const
{
    return m_strChannelGUID;
}

std::string CChannelAlarm::GetObjectName() const
{
    return m_strChannelName;
}

std::uint32_t CChannelAlarm::GetAlarmPicID() const
{
    return m_nPicID;
}

std::uint32_t CChannelAlarm::GetAlarmPicID2() const
{
    return m_nPicID2;
}

void CChannelAlarm::SetAlarmPicUrl(const std::string& url)
{
    m_strPicUrl = url;
}

std::string CChannelAlarm::GetAlarmPicUrl() const
{
    return m_strPicUrl;
}

}  // namespace corvane
