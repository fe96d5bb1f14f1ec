#pragma once

#include <cstdint>

namespace corvane {

// Which alarm-log row: an alarm of the alarm center and one of its pulses, or
// all bits set in noPlus for the row of an alarm that began without a pulse.
// That row sorts after every pulse of its alarm.
struct AlarmLogIDKey
{
    std::uint32_t idAlarm = 0;
    std::uint32_t noPlus = 0xFFFFFFFF;

    bool operator==(const AlarmLogIDKey& other) const { return idAlarm == other.idAlarm && noPlus == other.noPlus; }
    bool operator<(const AlarmLogIDKey& other) const
    {
        return idAlarm != other.idAlarm ? idAlarm < other.idAlarm : noPlus < other.noPlus;
    }
};

}  // namespace corvane
