#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/BaseAlarm.h"

namespace corvane {

// An alarm of one alarm input of a device, named by the input's GUID (its
// object ID is always none).
class CAlarmInputAlarm : public CBaseAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CAlarmInputAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                     Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                     const std::string& alarmInputGUID, const std::string& alarmInputName);

    ObjectType GetObjectType() const override;
    std::uint32_t GetObjectID() const override;
    std::string GetObjectGUID() const override;
    std::string GetObjectName() const override;

private:
    std::uint32_t m_nObjectID = kNoneID;
    std::string m_strAlarmInputGUID;
    std::string m_strAlarmInputName;
};

}  // namespace corvane
