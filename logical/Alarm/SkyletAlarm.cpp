#include "logical/Alarm/SkyletAlarm.h"

#include "logical/Alarm/Internal/AlarmPulseAdoption.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CSkyletAlarm)

CSkyletAlarm::CSkyletAlarm(Alarm::AlarmType type, ObjectType objectType, std::uint32_t objectID,
                           const std::string& objectName, std::uint32_t deviceID, const std::string& deviceName,
                           std::time_t occurredTime, const std::string& pluginID, const std::string& details,
                           const std::string& picUrl)
    : CTwoPartBaseAlarm(type, deviceID, deviceName, Device::CloudDevice, pluginID, occurredTime), m_details(details),
      m_pulse(occurredTime, picUrl), m_enumObjectType(objectType), m_nObjectID(objectID), m_strObjectName(objectName)
{
}

IAlarm::ObjectType CSkyletAlarm::GetObjectType() const
{
    return m_enumObjectType;
}

std::uint32_t CSkyletAlarm::GetObjectID() const
{
    return m_nObjectID;
}

std::string CSkyletAlarm::GetObjectGUID() const
{
    return {};
}

std::string CSkyletAlarm::GetObjectName() const
{
    return m_strObjectName;
}

const IAlarmPulse* CSkyletAlarm::GetLastAlarmPulse() const
{
    return &m_pulse;
}

const IAlarmDetails* CSkyletAlarm::GetAlarmDetails() const
{
    return &m_details;
}

bool CSkyletAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    return AlarmPulseAdoption::AdoptPulse(m_pulse, pulse, &ISkyletAlarmPulse::GetSkyletPicURL);
}

void CSkyletAlarm::SetPulseNo(std::uint32_t pulseNo)
{
    m_pulse.SetPulseNo(pulseNo);
}

}  // namespace corvane
