#include "logical/Alarm/NoneObjectAlarm.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CNoneObjectAlarm)

CNoneObjectAlarm::CNoneObjectAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                                   Device::DeviceCategory category, const std::string& pluginID,
                                   std::time_t occurredTime)
    : CBaseAlarm(type, deviceGUID, deviceName, category, pluginID, occurredTime)
{
}

IAlarm::ObjectType CNoneObjectAlarm::GetObjectType() const
{
    return ObjectNone;
}

std::uint32_t CNoneObjectAlarm::GetObjectID() const
{
    return kNoneID;
}

std::string CNoneObjectAlarm::GetObjectGUID() const
{
    return {};
}

std::string CNoneObjectAlarm::GetObjectName() const
{
    return {};
}

}  // namespace corvane
