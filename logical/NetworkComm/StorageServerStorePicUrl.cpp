#include "logical/NetworkComm/StorageServerStorePicUrl.h"

#include <cstring>

#include "NuvexSDK/NuvexSDK.h"
#include "logical/NetworkComm/StorageServerError.h"

namespace corvane {

void StorageServerStorePicUrl::RequestStorageServerStorePicUrl(StorageServerStorePicUrl& url, int uploadHandle)
{
    char buffer[500] = {};
    if (!NVX_GetUploadResult(uploadHandle, buffer, sizeof buffer)) {
        details::TakeSDKError(url.ErrorKind, url.ErrorCode);
        return;
    }
    // A URL of the buffer's full length comes without a NUL.
    url.Url.assign(buffer, strnlen(buffer, sizeof buffer));
}

}  // namespace corvane
