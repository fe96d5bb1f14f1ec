#include "NuvexSDK/NuvexSDK.h"

#include <string>

#include "NuvexSDK/SdkCall.h"

using nvx::details::BeginCall;
using nvx::details::Fail;

bool NVX_Init()
{
    return BeginCall(__func__, {});
}

bool NVX_Cleanup()
{
    return BeginCall(__func__, {});
}

bool NVX_SetLogToFile(int level, const char* directory, bool autoDelete)
{
    if (!BeginCall(__func__, {std::to_string(level), directory ? directory : "null", autoDelete ? "1" : "0"}))
        return false;
    return directory || Fail(NVX_ERR_PARAMETER);
}
