#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The URL under which a storage server keeps an uploaded picture.
struct StorageServerStorePicUrl
{
    std::string Url;  // left as it was on failure
    std::int32_t ErrorKind = 0;
    std::int32_t ErrorCode = 0;

    static void RequestStorageServerStorePicUrl(StorageServerStorePicUrl& url, int uploadHandle);
};

}  // namespace corvane
