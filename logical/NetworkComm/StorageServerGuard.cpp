#include "logical/NetworkComm/StorageServerGuard.h"

#include "NuvexSDK/NuvexSDK.h"
#include "logical/NetworkComm/StorageServerError.h"

namespace corvane {

void StorageServerGuard::RequestStorageServerGuard(StorageServerGuard& guard, UserID loginID)
{
    // The size word stays 0; the storage server reads the flags without it.
    NVX_SETUPALARM_PARAM setup{};
    setup.flags[0] = 3;  // byte 4 of the block
    setup.flags[3] = 1;  // byte 7
    setup.flags[4] = 1;  // byte 8
    guard.AlarmHandle = NVX_SetupAlarmChan_V41(loginID, &setup);
    if (guard.AlarmHandle == -1)
        details::TakeSDKError(guard.ErrorKind, guard.ErrorCode);
}

}  // namespace corvane
