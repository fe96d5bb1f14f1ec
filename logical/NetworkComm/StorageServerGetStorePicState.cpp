#include "logical/NetworkComm/StorageServerGetStorePicState.h"

#include "NuvexSDK/NuvexSDK.h"
#include "logical/NetworkComm/StorageServerError.h"

namespace corvane {

void StorageServerGetStorePicState::RequestStorageServerStorePicState(StorageServerGetStorePicState& state,
                                                                      int uploadHandle)
{
    std::uint32_t progress = 0;
    state.State = NVX_GetUploadState(uploadHandle, &progress);
    if (state.State < 0)
        details::TakeSDKError(state.ErrorKind, state.ErrorCode);
}

}  // namespace corvane
