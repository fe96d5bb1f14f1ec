#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// A row of table ACSDeviceEvent: how one event type of an access-control device is linked to the
// client's reactions.
struct ACSDeviceEventInfo
{
    static constexpr std::size_t kGUIDWidth = 128;

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t DeviceID = 0xFFFFFFFF;
    std::string DeviceGUID;  // at most kGUIDWidth bytes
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
