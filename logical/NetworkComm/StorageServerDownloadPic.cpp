#include "logical/NetworkComm/StorageServerDownloadPic.h"

#include <cerrno>
#include <new>

#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "logical/NetworkComm/StorageServerError.h"

namespace corvane {

void StorageServerDownloadPic::RequestStorageServerDownloadPic(StorageServerDownloadPic& pic, UserID loginID,
                                                               const std::string& url)
{
    pic.Buffer = new (std::nothrow) unsigned char[kBufferSize];
    if (!pic.Buffer) {
        // Reported, so that nobody takes the missing picture for a downloaded one.
        pic.ErrorKind = Foundry::Error::kSourceKPX;
        pic.ErrorCode = ENOMEM;
        return;
    }
    std::uint32_t length = 0;
    if (!NVX_GetPicture_V30(loginID, url.c_str(), reinterpret_cast<char*>(pic.Buffer), kBufferSize, &length)) {
        details::TakeSDKError(pic.ErrorKind, pic.ErrorCode);
        return;
    }
    pic.Length = length;
}

}  // namespace corvane
