#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/BaseAlarm.h"
#include "logical/Alarm/FerrantAlarmDetails.h"
#include "logical/Alarm/FerrantDeviceIntelAlarmPulse.h"

namespace corvane {

// A device or zone event (object type 19 or 20) of a panel-brand intrusion
// panel, known by the panel's numeric ID. Never merged; it takes no pulse.
class CFerrantAlarm : public CBaseAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CFerrantAlarm(Alarm::AlarmType type, ObjectType objectType, std::uint32_t deviceID, std::uint32_t objectID,
                  const std::string& objectName, const std::string& deviceName, std::time_t occurredTime,
                  const std::string& pluginID, const std::string& details);

    ObjectType GetObjectType() const override;
    std::uint32_t GetObjectID() const override;
    std::string GetObjectGUID() const override;
    std::string GetObjectName() const override;
    const IAlarmPulse* GetLastAlarmPulse() const override;
    const IAlarmDetails* GetAlarmDetails() const override;

    virtual void SetPulseNo(std::uint32_t pulseNo);

private:
    ObjectType m_enumObjectType;
    std::uint32_t m_nObjectID;
    CFerrantAlarmDetails m_details;
    std::string m_strObjectName;
    CFerrantDeviceIntelAlarmPulse m_pulse;
};

}  // namespace corvane
