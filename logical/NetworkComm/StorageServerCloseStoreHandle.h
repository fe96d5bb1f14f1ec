#pragma once

#include <cstdint>

namespace corvane {

// Closes a picture upload.
struct StorageServerCloseStoreHandle
{
    std::int32_t ErrorKind = 0;
    std::int32_t ErrorCode = 0;

    static void RequestStorageServerCloseStoreHandle(StorageServerCloseStoreHandle& close, int uploadHandle);
};

}  // namespace corvane
