#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/ExtendedBaseAlarm.h"
#include "logical/Alarm/ISkyletAlarm.h"
#include "logical/Alarm/SkyletAlarmDetails.h"
#include "logical/Alarm/SkyletAlarmPulse.h"

namespace corvane {

namespace details {

// The ISkyletAlarm part of a cloud-service alarm: the one part that answers
// SkyletExtension, while the CBaseAlarm part answers PlainAlarm.
class CSkyletAlarmPart : public ISkyletAlarm
{
public:
    int GetExtensionKind() const override { return SkyletExtension; }
};

}  // namespace details

// An alarm of a channel of a cloud-account camera, known by the device's
// numeric ID; its pulse carries the alarm's picture URL. Never merged.
class CSkyletAlarm : public CTwoPartBaseAlarm<details::CSkyletAlarmPart>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CSkyletAlarm(Alarm::AlarmType type, ObjectType objectType, std::uint32_t objectID, const std::string& objectName,
                 std::uint32_t deviceID, const std::string& deviceName, std::time_t occurredTime,
                 const std::string& pluginID, const std::string& details, const std::string& picUrl);

    ObjectType GetObjectType() const override;
    std::uint32_t GetObjectID() const override;
    std::string GetObjectGUID() const override;
    std::string GetObjectName() const override;
    const IAlarmPulse* GetLastAlarmPulse() const override;
    const IAlarmDetails* GetAlarmDetails() const override;

    // Takes over a pulse of kind 4 only, its picture URL with it.
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;
    virtual void SetPulseNo(std::uint32_t pulseNo);

private:
    CSkyletAlarmDetails m_details;
    CSkyletAlarmPulse m_pulse;
    ObjectType m_enumObjectType;
    std::uint32_t m_nObjectID;
    std::string m_strObjectName;
};

}  // namespace corvane
