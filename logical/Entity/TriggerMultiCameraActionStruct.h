#pragma once

#include <cstdint>
#include <vector>

namespace corvane {

// The client linkage of one region event, which may bring up several cameras.
// The region node only passes it between its element and the pages.
struct TriggerMultiCameraActionStruct
{
    bool AudioWarning = false;
    bool EmailLinkage = false;
    bool MapAlarm = false;
    bool AlarmAutoPreview = false;
    bool MonitorWarning = false;
    std::vector<std::uint32_t> LinkCameraIDs;
    // -1: no sound.
    std::int32_t AlarmSoundID = -1;
};

}  // namespace corvane
