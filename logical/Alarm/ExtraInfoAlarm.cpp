#include "logical/Alarm/ExtraInfoAlarm.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CExtraInfoAlarm)

CExtraInfoAlarm::CExtraInfoAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                                 Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                                 const std::string& extraInfo)
    : CExtendedBaseAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime), m_strExtraInfo(extraInfo)
{
}

IAlarm::ObjectType CExtraInfoAlarm::GetObjectType() const
{
    return ObjectExtraInfo;
}

std::uint32_t CExtraInfoAlarm::GetObjectID() const
{
    return kNoneID;
}

std::string CExtraInfoAlarm::GetObjectGUID() const
{
    return {};
}

std::string CExtraInfoAlarm::GetObjectName() const
{
    return {};
}

std::string CExtraInfoAlarm::GetExtraInfo() const
{
    return m_strExtraInfo;
}

}  // namespace corvane
