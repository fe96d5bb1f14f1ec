#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

class IAlarm;

// A listener of the alarm center, called on the center's thread. Before each
// delivery the center asks the filters; true means the listener does not want
// the alarm and hears nothing of it. An alarm passed in is valid only during
// the call.
class IAlarmListener
{
public:
    virtual bool FilterAlarmType(Alarm::AlarmType type) const = 0;
    // deviceID is always 0xFFFFFFFF; only the plug-in ID tells the device's kind.
    virtual bool FilterDevice(std::uint32_t deviceID, const std::string& pluginID) const = 0;
    // Asked only for alarms of a video channel, with the channel's number.
    virtual bool FilterChannel(std::uint32_t channelID) const = 0;
    // Asked only for alarms of an alarm input, with the input's number.
    virtual bool FilterAlarmInput(std::uint32_t alarmInputID) const = 0;

    // An alarm was opened; a new listener also hears of every alarm already
    // open, at the next cycle after its registration.
    virtual void BeginAlarm(const IAlarm* alarm) = 0;
    // The alarm was quiet too long or was cleared; it is destroyed right after.
    virtual void EndAlarm(const IAlarm* alarm) = 0;
    // The alarm carries a pulse: after its begin, and for every repeat.
    virtual void AlarmPulseCallBack(const IAlarm* alarm) = 0;
    // The picture URL of one pulse of an alarm is known.
    virtual void SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t time,
                             const std::string& channelGUID, const std::string& url, std::uint32_t kind) = 0;

    virtual ~IAlarmListener() = default;
};

}  // namespace corvane
