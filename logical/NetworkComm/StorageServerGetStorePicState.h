#pragma once

#include <cstdint>

namespace corvane {

// The state of a picture upload: the device SDK's upload state, 1 done,
// 2 running, 3 and 4 failed.
struct StorageServerGetStorePicState
{
    std::int32_t State = -1;  // negative on failure
    std::int32_t ErrorKind = 0;
    std::int32_t ErrorCode = 0;

    static void RequestStorageServerStorePicState(StorageServerGetStorePicState& state, int uploadHandle);
};

}  // namespace corvane
