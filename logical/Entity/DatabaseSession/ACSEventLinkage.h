#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane {

// The columns an access-control event row holds besides its element's ID and
// GUID: how one event type of the element is linked to the client's
// reactions. The event row of each element kind derives from it.
struct ACSEventLinkage
{
    static constexpr std::size_t kGUIDWidth = 128;

    std::uint32_t ID = 0xFFFFFFFF;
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
