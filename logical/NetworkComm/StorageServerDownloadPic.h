#pragma once

#include <cstdint>
#include <string>

#include "logical/NetworkComm/StorageServerTypes.h"

namespace corvane {

// Downloads a picture that a logged-in storage server keeps under a URL.
struct StorageServerDownloadPic
{
    static constexpr unsigned int kBufferSize = 6 * 1024 * 1024;

    // kBufferSize bytes allocated with new[]; the caller deletes it with
    // delete[], also after a failure.
    unsigned char* Buffer = nullptr;
    unsigned int Length = 0;
    std::int32_t ErrorKind = 0;
    std::int32_t ErrorCode = 0;

    // When the buffer cannot be allocated: no buffer and the runtime's
    // ENOMEM (kind 6).
    static void RequestStorageServerDownloadPic(StorageServerDownloadPic& pic, UserID loginID, const std::string& url);
};

}  // namespace corvane
