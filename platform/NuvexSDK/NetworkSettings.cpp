#include "NuvexSDK/NuvexSDK.h"

#include <string>

#include "NuvexSDK/SdkCall.h"

using nvx::details::BeginCall;
using nvx::details::Fail;

bool NVX_SetConnectTime(unsigned int timeoutMs, unsigned int tries)
{
    return BeginCall(__func__, {std::to_string(timeoutMs), std::to_string(tries)});
}

bool NVX_SetNetworkEnvironment(unsigned int environment)
{
    if (!BeginCall(__func__, {std::to_string(environment)}))
        return false;
    return environment <= 1 || Fail(NVX_ERR_PARAMETER);
}
