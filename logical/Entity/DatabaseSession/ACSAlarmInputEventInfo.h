#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// A row of table ACSAlarmInputEvent: how one event type of an alarm input is linked to the
// client's reactions.
struct ACSAlarmInputEventInfo
{
    static constexpr std::size_t kGUIDWidth = 128;

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t AlarmInputID = 0xFFFFFFFF;
    std::string AlarmInputGUID;  // at most kGUIDWidth bytes
    std::int32_t EventType = 0;
    bool TriggerAlarmSound = false;
    bool TriggerSendEmail = false;
    bool TriggerEMap = false;
    bool TriggerVideo = false;
    bool TriggerTVWall = false;
    std::int32_t TriggerCameraID = -1;
    std::int32_t TriggerSoundID = -1;
    bool EventEnabled = false;
};

}  // namespace corvane
