#include "logical/Alarm/DeviceInfoAlarm.h"

#include "logical/Alarm/Internal/AlarmPulseAdoption.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CDeviceInfoAlarm)

CDeviceInfoAlarm::CDeviceInfoAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                                   Device::DeviceCategory category, const std::string& pluginID,
                                   std::time_t occurredTime, const std::string& details, std::uint32_t regionNo,
                                   const std::string& absRegionGUID, const std::string& channelGUID,
                                   std::string cidCode, std::uint32_t subSysNo, std::uint32_t userType,
                                   const std::string& userName, std::uint32_t keyUserNo)
    : CNoneObjectAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime), m_pulse(occurredTime, details),
      m_details(details, regionNo, absRegionGUID, channelGUID, cidCode, subSysNo, userType, userName, keyUserNo)
{
}

IAlarm::ObjectType CDeviceInfoAlarm::GetObjectType() const
{
    return ObjectDeviceInfo;
}

const IAlarmPulse* CDeviceInfoAlarm::GetLastAlarmPulse() const
{
    return &m_pulse;
}

const IAlarmDetails* CDeviceInfoAlarm::GetAlarmDetails() const
{
    return &m_details;
}

bool CDeviceInfoAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    return AlarmPulseAdoption::AdoptPulse(m_pulse, pulse, &IDeviceInfoAlarmPulse::GetDeviceInfo);
}

void CDeviceInfoAlarm::SetPulseNo(std::uint32_t pulseNo)
{
    m_pulse.SetPulseNo(pulseNo);
}

}  // namespace corvane
