#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/ACSAlarmDetails.h"
#include "logical/Alarm/ACSDeviceIntelAlarmPulse.h"
#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/ExtendedBaseAlarm.h"
#include "logical/PublicInterface/ACSAlarmStruct.h"
#include "logical/PublicInterface/IAcsAlarm.h"

namespace corvane {

namespace details {

// The IAcsAlarm part of an access-control alarm: the one part that answers
// AcsExtension, while the CBaseAlarm part answers PlainAlarm.
class CAcsAlarmPart : public IAcsAlarm
{
public:
    int GetExtensionKind() const override { return AcsExtension; }
};

}  // namespace details

// An event of an access-control device (object types 13 to 17) with the
// event record its device sent; each event stays an alarm of its own.
class CACSIntelAlarm : public CTwoPartBaseAlarm<details::CAcsAlarmPart>
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    // The record is copied at once; null stands for an empty record.
    CACSIntelAlarm(Alarm::AlarmType type, ObjectType objectType, const std::string& objectGUID, std::uint32_t objectID,
                   const std::string& deviceGUID, const std::string& objectName, const std::string& deviceName,
                   std::time_t occurredTime, const std::string& pluginID, std::uint32_t picID, std::uint32_t picID2,
                   const std::string& details, const ACSAlarmStruct* record);

    ObjectType GetObjectType() const override;
    std::uint32_t GetObjectID() const override;
    std::string GetObjectGUID() const override;
    std::string GetObjectName() const override;
    std::uint32_t GetAlarmPicID() const override;
    std::uint32_t GetAlarmPicID2() const override;
    const IAlarmPulse* GetLastAlarmPulse() const override;
    const IAlarmDetails* GetAlarmDetails() const override;
    ACSAlarmStruct GetAcsAlarmData() const override;

    // Takes over a pulse of kind 3 only.
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;
    // The same as GetObjectID.
    virtual std::uint32_t GetAbstractObjectID() const;
    virtual void SetPulseNo(std::uint32_t pulseNo);

private:
    CACSAlarmDetails m_details;
    ObjectType m_enumObjectType;
    std::uint32_t m_nObjectID;
    std::string m_strObjectGUID;
    std::string m_strObjectName;
    std::uint32_t m_nPicID;
    std::uint32_t m_nPicID2;
    CACSDeviceIntelAlarmPulse m_pulse;
    const ACSAlarmStruct m_struAcsData;
};

}  // namespace corvane
