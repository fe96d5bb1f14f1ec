#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "logical/Alarm/IAlarmListener.h"

namespace corvane {

// The alarm-center listener that keeps the local alarm log: a row for each
// alarm without pulse and for each pulse, and later the picture URL of that
// row. It wants every alarm and keeps no state, so the center's thread and the
// URL forwarder's thread may call it at once.
//
// The rows are built from the alarm record, which this client cannot read yet:
// until it can, BeginAlarm and AlarmPulseCallBack write nothing and log so.
class CAlarmLogsSave : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType type) const override;
    bool FilterDevice(std::uint32_t deviceID, const std::string& pluginID) const override;
    bool FilterChannel(std::uint32_t channelID) const override;
    bool FilterAlarmInput(std::uint32_t alarmInputID) const override;

    void BeginAlarm(const IAlarm* alarm) override;
    void EndAlarm(const IAlarm* alarm) override;
    void AlarmPulseCallBack(const IAlarm* alarm) override;
    // Stores the URL in the row of that alarm pulse, found by the alarm-log ID
    // cache or by time, alarm and pulse; the channel GUID and kind are not used.
    void SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t time, const std::string& channelGUID,
                     const std::string& url, std::uint32_t kind) override;
};

}  // namespace corvane
