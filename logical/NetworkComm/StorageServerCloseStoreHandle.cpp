#include "logical/NetworkComm/StorageServerCloseStoreHandle.h"

#include "NuvexSDK/NuvexSDK.h"
#include "logical/NetworkComm/StorageServerError.h"

namespace corvane {

void StorageServerCloseStoreHandle::RequestStorageServerCloseStoreHandle(StorageServerCloseStoreHandle& close,
                                                                         int uploadHandle)
{
    if (!NVX_UploadClose(uploadHandle))
        details::TakeSDKError(close.ErrorKind, close.ErrorCode);
}

}  // namespace corvane
