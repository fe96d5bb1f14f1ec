#pragma once

#include <cstdint>

namespace Dataloom {

// What AlarmEventTypeOf answers for an alarm type without event type.
inline constexpr std::int32_t kNoEventType = -1;

// The event type under which a resource keeps the client linkage that applies
// to alarms of the alarm type, kNoEventType when none does. The event types
// are those the event pages store: camera events, alarm inputs, device and
// video-platform exceptions, zones, the events of access-control devices,
// doors, card readers, alarm inputs and zones, and the events of the intrusion
// panels and their zones. Cloud devices' alarms take the camera events of the
// same meaning.
std::int32_t AlarmEventTypeOf(std::int32_t alarmType);

}  // namespace Dataloom
