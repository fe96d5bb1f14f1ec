#pragma once

#include <cstdint>

#include "libFoundry/Error.h"

namespace corvane {

// The entity model's own last-error codes (source 0). The numbers are a public
// contract: pages and plug-ins compare against them.
enum class EntityError : std::int32_t
{
    kGroupDeleted = 2,
    // A null or already attached device element, a value out of range, bad
    // stream-media-server data.
    kInvalidParameter = 3,
    kSameSMSLoginParam = 108,
    kSMSLimitReached = 118,
    kGroupLimitReached = 200,
    kCameraLimitReached = 201,
    kAlarmInputLimitReached = 202,
    kCameraAlreadyInGroup = 204,
    kAlarmInputAlreadyInGroup = 205,
    kCameraNotFound = 207,
    kAlarmInputNotFound = 208,
    kGroupNameExists = 210,
    kGroupNotFound = 211,
    kGroupCameraLimitReached = 212,
    kGroupAlarmInputLimitReached = 213,
    kRegionLimitReached = 216,
    kGroupRegionLimitReached = 217,
    kRegionAlreadyInGroup = 218,
    kRegionNotFound = 219,
    kDoorLimitReached = 220,
    kGroupDoorLimitReached = 221,
    kDoorAlreadyInGroup = 222,
    kDoorNotFound = 223,
    // Channel controllers and alarm outputs share 224 to 227; the operation
    // tells which kind was meant.
    kControllerLimitReached = 224,
    kAlarmOutputLimitReached = 224,
    kGroupControllerLimitReached = 225,
    kGroupAlarmOutputLimitReached = 225,
    kControllerAlreadyInGroup = 226,
    kAlarmOutputAlreadyInGroup = 226,
    kControllerNotFound = 227,
    kAlarmOutputNotFound = 227,
};

// Records the code as the calling thread's last error.
inline void SetEntityError(EntityError code)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, static_cast<std::int32_t>(code)});
}

}  // namespace corvane
