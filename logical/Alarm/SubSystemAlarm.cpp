#include "logical/Alarm/SubSystemAlarm.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CSubSystemAlarm)

CSubSystemAlarm::CSubSystemAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                                 Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                                 std::uint32_t subSystemNo, const std::string& subSystemName,
                                 const std::string& deviceAddress)
    : CExtendedBaseAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime), m_nSubSystemNo(subSystemNo),
      m_strSubSystemName(subSystemName), m_strDeviceAddress(deviceAddress)
{
}

IAlarm::ObjectType CSubSystemAlarm::GetObjectType() const
{
    return ObjectSubSystem;
}

std::uint32_t CSubSystemAlarm::GetObjectID() const
{
    return m_nSubSystemNo;
}

std::string CSubSystemAlarm::GetObjectGUID() const
{
    return {};
}

std::string CSubSystemAlarm::GetObjectName() const
{
    return m_strSubSystemName;
}

std::string CSubSystemAlarm::GetDeviceAddress() const
{
    return m_strDeviceAddress;
}

}  // namespace corvane
