#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/PublicInterface/IAlarmListener.h"

namespace corvane {

// The alarm-center listener that keeps the local alarm log: a row for each
// alarm that begins without a pulse and for each pulse (the first and every
// repeat), and later the picture URL of such a row. It wants every alarm and
// keeps no state, so the center's thread and the URL forwarder's thread may
// call it at once; the group tree, the user configuration and the local log
// guard themselves.
//
// A row names the element the alarm concerns as the group tree or the
// device-manager plug-in knows it. An alarm of a channel, cloud channel or
// alarm input whose node is in no group gets no row; any other element that
// cannot be found leaves its fields at -1 and empty, and the row is written.
class CAlarmLogsSave : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType type) const override;
    bool FilterDevice(std::uint32_t deviceID, const std::string& pluginID) const override;
    bool FilterChannel(std::uint32_t channelID) const override;
    bool FilterAlarmInput(std::uint32_t alarmInputID) const override;

    // Writes the row of an alarm without pulse; an alarm with a pulse gets
    // its row from AlarmPulseCallBack.
    void BeginAlarm(const IAlarm* alarm) override;
    void EndAlarm(const IAlarm* alarm) override;
    // Writes the row of the alarm's last pulse.
    void AlarmPulseCallBack(const IAlarm* alarm) override;
    // Stores the URL in the row of that alarm pulse, found by the alarm-log ID
    // cache or by time, alarm and pulse; the channel GUID and kind are not used.
    void SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t time, const std::string& channelGUID,
                     const std::string& url, std::uint32_t kind) override;
};

}  // namespace corvane
