#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace corvane {

namespace Event {
enum EventType : std::int32_t;
}  // namespace Event

// The client linkage of one event of one resource: what the client does when
// the event comes in. The elements of the plug-ins keep it for the client.
struct TriggerActionStruct
{
    bool AudioWarning = false;
    // The alarm sound; -1 plays the sound of the alarm's category.
    std::int32_t AlarmSoundID = -1;
    bool EmailLinkage = false;
    bool MapAlarm = false;
    bool AlarmAutoPreview = false;
    bool MonitorWarning = false;
    // -1: the linkage names no camera.
    std::int32_t LinkCameraID = -1;
    // Whether the event is enabled on the element; no page shows it, the
    // access-control page copies it with the event types.
    std::uint8_t EventEnabled = 0;
};

// The linkage of several events of one resource, set together.
using EventActions = std::vector<std::pair<Event::EventType, TriggerActionStruct>>;

}  // namespace corvane
