#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/AlarmBlockPool.h"
#include "logical/Alarm/DeviceInfoAlarmDetails.h"
#include "logical/Alarm/DeviceInfoPulse.h"
#include "logical/Alarm/NoneObjectAlarm.h"

namespace corvane {

// An event a device reports about itself (Contact ID events, storage,
// cluster, GPS, video-intercom and offline reports): its pulse, triggered at
// the occurred time, carries the details text, and its details name the zone,
// channel, event code and user the event concerns. Never merged with another.
class CDeviceInfoAlarm : public CNoneObjectAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CDeviceInfoAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                     Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                     const std::string& details, std::uint32_t regionNo, const std::string& absRegionGUID,
                     const std::string& channelGUID, std::string cidCode, std::uint32_t subSysNo,
                     std::uint32_t userType, const std::string& userName, std::uint32_t keyUserNo);

    ObjectType GetObjectType() const override;
    const IAlarmPulse* GetLastAlarmPulse() const override;
    const IAlarmDetails* GetAlarmDetails() const override;
    // Takes only a pulse of kind 1, its text with it.
    bool CopyAlarmPulse(const IAlarmPulse* pulse) override;

    virtual void SetPulseNo(std::uint32_t pulseNo);

private:
    CDeviceInfoPulse m_pulse;
    CDeviceInfoAlarmDetails m_details;
};

}  // namespace corvane
