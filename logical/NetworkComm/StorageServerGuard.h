#pragma once

#include <cstdint>

#include "logical/NetworkComm/StorageServerTypes.h"

namespace corvane {

// Arms a logged-in storage server: opens its alarm channel.
struct StorageServerGuard
{
    std::int32_t AlarmHandle = -1;  // -1 on failure
    std::int32_t ErrorKind = 0;
    std::int32_t ErrorCode = 0;

    static void RequestStorageServerGuard(StorageServerGuard& guard, UserID loginID);
};

}  // namespace corvane
