#pragma once

#include <cstdint>

#include "logical/NetworkComm/StorageServerTypes.h"

namespace corvane {

// Starts the upload of a picture to a channel of a logged-in storage server.
struct StorageServerStoragePic
{
    std::int32_t UploadHandle = -1;  // -1 on failure
    std::int32_t ErrorKind = 0;
    std::int32_t ErrorCode = 0;

    // The picture is read during the call only.
    static void RequestStorageServerStorePic(StorageServerStoragePic& pic, UserID loginID, No channel,
                                             unsigned char* data, unsigned int length);
};

}  // namespace corvane
