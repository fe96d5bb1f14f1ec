#include "NuvexSDK/NuvexSDK.h"

#include <string>

#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

using nvx::details::BeginCall;
using nvx::details::Fail;
using nvx::details::PointerText;

bool NVX_ClientAudioStart_V30(NVX_VoiceDataCallBack callback, void* user)
{
    if (!BeginCall(__func__, {PointerText(reinterpret_cast<const void*>(callback)), PointerText(user)}))
        return false;
    return simsite::CSite::Instance()->StartAudioCapture() || Fail(NVX_ERR_AUDIO_BUSY);
}

bool NVX_ClientAudioStop()
{
    if (!BeginCall(__func__, {}))
        return false;
    return simsite::CSite::Instance()->StopAudioCapture() || Fail(NVX_ERR_AUDIO_NOT_STARTED);
}

int NVX_AddDVR_V30(int loginID, int channel)
{
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(channel)}))
        return -1;
    const int handle = simsite::CSite::Instance()->AddBroadcastMember(loginID, channel);
    if (handle < 0)
        Fail(NVX_ERR_UNKNOWN_LOGIN);
    return handle;
}

bool NVX_DelDVR_V30(int handle)
{
    if (!BeginCall(__func__, {std::to_string(handle)}))
        return false;
    return simsite::CSite::Instance()->RemoveBroadcastMember(handle) || Fail(NVX_ERR_UNKNOWN_HANDLE);
}
