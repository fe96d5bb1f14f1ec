#include "logical/Alarm/ScreenControllerAlarm.h"

#include "logical/Alarm/Internal/AlarmPulseAdoption.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CScreenControllerAlarm)
CORVANE_DEFINE_ALARM_POOL(CSignalInputAlarm)

CScreenControllerAlarm::CScreenControllerAlarm(Alarm::AlarmType type, const std::string& deviceGUID,
                                               const std::string& deviceName, Device::DeviceCategory category,
                                               const std::string& pluginID, std::time_t occurredTime,
                                               std::time_t pulseTime, const std::string& details,
                                               IScreenControllerAlarmDetails::BoardType boardType,
                                               std::int32_t subExceptionType)
    : CNoneObjectAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime), m_pulse(pulseTime),
      m_details(details, boardType, subExceptionType)
{
}

const IAlarmPulse* CScreenControllerAlarm::GetLastAlarmPulse() const
{
    return &m_pulse;
}

const IAlarmDetails* CScreenControllerAlarm::GetAlarmDetails() const
{
    return &m_details;
}

bool CScreenControllerAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    return AlarmPulseAdoption::AdoptPulse(m_pulse, pulse);
}

void CScreenControllerAlarm::SetPulseNo(std::uint32_t pulseNo)
{
    m_pulse.SetPulseNo(pulseNo);
}

CSignalInputAlarm::CSignalInputAlarm(Alarm::AlarmType type, const std::string& deviceGUID,
                                     const std::string& deviceName, Device::DeviceCategory category,
                                     const std::string& pluginID, std::time_t occurredTime, std::uint32_t inputNo,
                                     const std::string& inputName, std::time_t pulseTime, const std::string& details)
    : CBaseAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime), m_pulse(pulseTime),
      m_details(details, static_cast<IScreenControllerAlarmDetails::BoardType>(-1), -1), m_nInputNo(inputNo),
      m_strInputName(inputName)
{
}

IAlarm::ObjectType CSignalInputAlarm::GetObjectType() const
{
    return ObjectSignalInput;
}

std::uint32_t CSignalInputAlarm::GetObjectID() const
{
    return m_nInputNo;
}

std::string CSignalInputAlarm::GetObjectGUID() const
{
    return {};
}

std::string CSignalInputAlarm::GetObjectName() const
{
    return m_strInputName;
}

const IAlarmPulse* CSignalInputAlarm::GetLastAlarmPulse() const
{
    return &m_pulse;
}

const IAlarmDetails* CSignalInputAlarm::GetAlarmDetails() const
{
    return &m_details;
}

bool CSignalInputAlarm::CopyAlarmPulse(const IAlarmPulse* pulse)
{
    return AlarmPulseAdoption::AdoptPulse(m_pulse, pulse);
}

}  // namespace corvane
