#pragma once

#include <cstdint>

namespace corvane::LocalLog {

// The kind of object a local log row concerns, as the rows store it; the log
// viewer gives each its text. These are the kinds the alarm log and the
// manage logs of the groups write.
enum ElementType : std::int32_t
{
    NoElement = -1,
    Camera = 0,
    AlarmInput = 1,
    Group = 13,
    SubBoard = 20,
    Fan = 21,
    SubSystem = 22,
    Optical = 23,
    Zone = 40,
    AcsDevice = 50,
    AcsDoor = 51,
    AcsAlarmInput = 52,
    AcsCardReader = 53,
    AcsRegionInput = 54,
    FerrantControlPanel = 55,
    FerrantControlPanelZone = 56,
    ChannelController = 57,
};

}  // namespace corvane::LocalLog
