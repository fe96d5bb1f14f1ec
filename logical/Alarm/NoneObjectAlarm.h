#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/BaseAlarm.h"

namespace corvane {

// An alarm about a device as a whole: no object, no pulse, no details.
class CNoneObjectAlarm : public CBaseAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CNoneObjectAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                     Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime);

    ObjectType GetObjectType() const override;
    std::uint32_t GetObjectID() const override;
    std::string GetObjectGUID() const override;
    std::string GetObjectName() const override;
};

}  // namespace corvane
