#pragma once

#include <cstdint>

namespace corvane {

// One change of the voice broadcast, as its observers receive it; -1 marks a
// field that does not apply.
struct BroadcastStateParam
{
    enum State : std::int32_t
    {
        kStarted = 1,
        kStopped = 2,
        kDeviceAdded = 3,
        kDeviceAddFailed = 4,
        kDeviceRemoved = 5,
        kDeviceRemoveFailed = 6,
    };

    std::int32_t state = 0;
    std::int32_t loginID = -1;
    std::int32_t channel = -1;
    std::int32_t handle = -1;
    std::int32_t errorKind = 0;  // 0 success, 1 device-SDK error code
    std::int32_t errorCode = 0;
};

}  // namespace corvane
