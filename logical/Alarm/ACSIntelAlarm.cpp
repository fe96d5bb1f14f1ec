#include "logical/Alarm/ACSIntelAlarm.h"

#include "logical/Alarm/Internal/AlarmPulseAdoption.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CACSIntelAlarm)

CACSIntelAlarm::CACSIntelAlarm(Alarm::AlarmType type, ObjectType objectType, const std::string& objectGUID,
                               std::uint32_t objectID, const std::string& deviceGUID, const std::string& objectName,
                               const std::string& deviceName, std::time_t occurredTime, const std::string& pluginID,
                               std::uint32_t picID, std::uint32_t picID2, const std::string& details,
                               const ACSAlarmStruct* record)
    : CTwoPartBaseAlarm(type, deviceGUID, deviceName, Device::AccessControlDevice, pluginID, occurredTime),
      m_details(details), m_enumObjectType(objectType), m_nObjectID(objectID), m_strObjectGUID(objectGUID),
      m_strObjectName(objectName), m_nPicID(picID), m_nPicID2(picID2), m_pulse(occurredTime),
      m_struAcsData(record ? *record : ACSAlarmStruct())
{
}

IAlarm::ObjectType CACSIntelAlarm::GetObjectType() const
{
    return m_enumObjectType;
}

std::uint32_t CACSIntelAlarm::GetObjectID() const
{
    return m_nObjectID;
}

std::string CACSIntelAlarm::GetObjectGUID() const
{
    return m_strObjectGUID;
}

std::string CACSIntelAlarm::GetObjectName() const
{
    return m_strObjectName;
}

std::uint32_t CACSIntelAlarm::GetAlarmPicID() const
{
    return m_nPicID;
}

std::uint32_t CACSIntelAlarm::GetAlarmPicID2() const
{
    return m_nPicID2;
}

const IAlarmPulse* CACSIntelAlarm::GetLastAlarmPulse() const
{
    return &m_pulse;
}

const IAlarmDetails* CACSIntelAlarm::GetAlarmDetails() const
{
    return &m_details;
}

ACSAlarmStruct CACSIntelAlarm::GetAcsAlarmData() const
{
    return m_struAcsData;
}

bool CACSIntelAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    return AlarmPulseAdoption::AdoptPulse(m_pulse, pulse);
}

std::uint32_t CACSIntelAlarm::GetAbstractObjectID() const
{
    return m_nObjectID;
}

void CACSIntelAlarm::SetPulseNo(std::uint32_t pulseNo)
{
    m_pulse.SetPulseNo(pulseNo);
}

}  // namespace corvane
