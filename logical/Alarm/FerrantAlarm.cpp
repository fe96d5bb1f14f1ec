#include "logical/Alarm/FerrantAlarm.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CFerrantAlarm)

CFerrantAlarm::CFerrantAlarm(Alarm::AlarmType type, ObjectType objectType, std::uint32_t deviceID,
                             std::uint32_t objectID, const std::string& objectName, const std::string& deviceName,
                             std::time_t occurredTime, const std::string& pluginID, const std::string& details)
    : CBaseAlarm(type, deviceID, deviceName, Device::IntrusionAlarmPanel, pluginID, occurredTime),
      m_enumObjectType(objectType), m_nObjectID(objectID), m_details(details), m_strObjectName(objectName),
      m_pulse(occurredTime)
{
}

IAlarm::ObjectType CFerrantAlarm::GetObjectType() const
{
    return m_enumObjectType;
}

std::uint32_t CFerrantAlarm::GetObjectID() const
{
    return m_nObjectID;
}

std::string CFerrantAlarm::GetObjectGUID() const
{
    return {};
}

std::string CFerrantAlarm::GetObjectName() const
{
    return m_strObjectName;
}

const IAlarmPulse* CFerrantAlarm::GetLastAlarmPulse() const
{
    return &m_pulse;
}

const IAlarmDetails* CFerrantAlarm::GetAlarmDetails() const
{
    return &m_details;
}

void CFerrantAlarm::SetPulseNo(std::uint32_t pulseNo)
{
    m_pulse.SetPulseNo(pulseNo);
}

}  // namespace corvane
