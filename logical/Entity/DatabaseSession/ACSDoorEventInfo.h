#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// A row of table ACSDoorEvent: how one event type of a door is linked to the
// client's reactions.
struct ACSDoorEventInfo
{
    static constexpr std::size_t kGUIDWidth = 128;

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t DoorID = 0xFFFFFFFF;
    std::string DoorGUID;  // at most kGUIDWidth bytes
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
