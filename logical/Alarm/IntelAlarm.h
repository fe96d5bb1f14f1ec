#pragma once

// The intelligent channel alarms without a pulse: they are never numbered
// and refuse every pulse of a repeat.

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/FaceSnapAlarmDetails.h"

namespace corvane {

// A plain intelligent alarm with one picture.
class CIntelAlarm : public CChannelAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    CIntelAlarm(Alarm::AlarmType type, const std::string& deviceGUID, const std::string& deviceName,
                Device::DeviceCategory category, const std::string& pluginID, std::time_t occurredTime,
                const std::string& channelGUID, const std::string& channelName, std::uint32_t picID);
};

// A face capture with its details text.
class CFaceSnapSmartAlarm : public CChannelAlarm
{
    CORVANE_DECLARE_ALARM_POOL()

public:
    static constexpr Alarm::AlarmType kAlarmType = static_cast<Alarm::AlarmType>(1001);

    CFaceSnapSmartAlarm(const std::string& deviceGUID, const std::string& deviceName, Device::DeviceCategory category,
                        const std::string& pluginID, std::time_t occurredTime, const std::string& channelGUID,
                        const std::string& channelName, const std::string& details, std::uint32_t picID);

    const IAlarmDetails* GetAlarmDetails() const override;

private:
    CFaceSnapAlarmDetails m_details;
};

}  // namespace corvane
