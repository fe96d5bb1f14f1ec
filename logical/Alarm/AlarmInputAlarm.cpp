#include "logical/Alarm/AlarmInputAlarm.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CAlarmInputAlarm)

CAlarmInputAlarm::CAlarmInputAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                                   Device::DeviceCategory category, const std::string& pluginID,
                                   std::time_t occurredTime, const std::string& alarmInputGUID,
                                   const std::string& alarmInputName)
    : CBaseAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime), m_strAlarmInputGUID(alarmInputGUID),
      m_strAlarmInputName(alarmInputName)
{
}

IAlarm::ObjectType CAlarmInputAlarm::GetObjectType() const
{
    return ObjectAlarmInput;
}

std::uint32_t CAlarmInputAlarm::GetObjectID() const
{
    return m_nObjectID;
}

std::string CAlarmInputAlarm::GetObjectGUID() const
{
    return m_strAlarmInputGUID;
}

std::string CAlarmInputAlarm::GetObjectName() const
{
    return m_strAlarmInputName;
}

}  // namespace corvane
