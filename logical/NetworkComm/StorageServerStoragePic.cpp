#include "logical/NetworkComm/StorageServerStoragePic.h"

#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Log.h"
#include "logical/NetworkComm/StorageServerError.h"

namespace corvane {

void StorageServerStoragePic::RequestStorageServerStorePic(StorageServerStoragePic& pic, UserID loginID, No channel,
                                                           unsigned char* data, unsigned int length)
{
    NVX_UPLOAD_PICTURE_PARAM upload{};
    upload.size = sizeof upload;
    upload.channel = channel;
    upload.picture = data;
    upload.pictureLength = length;
    pic.UploadHandle = NVX_UploadFile_V40(loginID, NVX_UPLOAD_PICTURE, &upload, sizeof upload, nullptr, nullptr, 0);
    if (pic.UploadHandle != -1)
        return;
    details::TakeSDKError(pic.ErrorKind, pic.ErrorCode);
    FOUNDRY_LOG_ERROR("StorageServer", "Upload picture failed, error code : %d.", pic.ErrorCode);
}

}  // namespace corvane
