#include "logical/NetworkComm/StorageServerError.h"

#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"

namespace corvane::details {

void TakeSDKError(std::int32_t& errorKind, std::int32_t& errorCode)
{
    errorKind = Foundry::Error::kSourceNetSDK;
    errorCode = static_cast<std::int32_t>(NVX_GetLastError());
}

}  // namespace corvane::details
