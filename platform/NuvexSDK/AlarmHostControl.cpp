#include "NuvexSDK/AlarmHostControl.h"

#include <string>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

bool NVX_AlarmHostAssistantControl(int loginID, int kind, int index, int state)
{
    using nvx::details::Fail;
    if (!nvx::details::BeginCall(
            __func__, {std::to_string(loginID), std::to_string(kind), std::to_string(index), std::to_string(state)})) {
        return false;
    }
    if ((kind != NVX_ASSISTANT_ELECTRIC_LOCK && kind != NVX_ASSISTANT_SIREN) || (state != 0 && state != 1))
        return Fail(NVX_ERR_PARAMETER);
    if (!simsite::CSite::Instance()->FindDevice(loginID))
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    return true;
}
