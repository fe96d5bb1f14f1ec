#pragma once

#include "logical/Alarm/IAlarmListener.h"

namespace Dataloom {

// The public client controller's listener at the alarm center. It takes every
// alarm; the center calls it on the center's own thread.
class CControllerAlarmListener : public corvane::IAlarmListener
{
public:
    bool FilterAlarmType(corvane::Alarm::AlarmType type) const override;
    bool FilterDevice(std::uint32_t deviceID, const std::string& pluginID) const override;
    bool FilterChannel(std::uint32_t channelID) const override;
    bool FilterAlarmInput(std::uint32_t alarmInputID) const override;

    // The client's alarm events are made from the alarm's record, which the
    // alarm model does not hand out yet; until then these take the calls.
    void BeginAlarm(const corvane::IAlarm* alarm) override;
    void EndAlarm(const corvane::IAlarm* alarm) override;
    void AlarmPulseCallBack(const corvane::IAlarm* alarm) override;
    void SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t time, const std::string& channelGUID,
                     const std::string& url, std::uint32_t kind) override;
};

}  // namespace Dataloom
