#include "logical/Alarm/ChannelIntelAlarm.h"

#include "logical/Alarm/Internal/AlarmPulseAdoption.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CChannelIntelAlarm)

CChannelIntelAlarm::CChannelIntelAlarm(Alarm::AlarmType type, const std::string& deviceGUID,
                                       const std::string& deviceName, Device::DeviceCategory category,
                                       const std::string& pluginID, std::time_t occurredTime,
                                       const std::string& channelGUID, const std::string& channelName,
                                       std::time_t pulseTime, std::uint32_t picID, std::uint32_t picID2)
    : CChannelAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime, channelGUID, channelName, picID,
                    picID2),
      m_pulse(pulseTime)
{
}

const IAlarmPulse* CChannelIntelAlarm::GetLastAlarmPulse() const
{
    return &m_pulse;
}

bool CChannelIntelAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    return AlarmPulseAdoption::AdoptPulse(m_pulse, pulse);
}

void CChannelIntelAlarm::SetPulseNo(std::uint32_t pulseNo)
{
    m_pulse.SetPulseNo(pulseNo);
}

IntelAlarmInfoStruct CChannelIntelAlarm::GetIntelAlarmInfoData() const
{
    return m_struInfo;
}

void CChannelIntelAlarm::AssignIntelAlarmInfo(const IntelAlarmInfoStruct& info)
{
    m_struInfo = info;
}

}  // namespace corvane
