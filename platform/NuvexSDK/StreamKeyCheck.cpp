#include "NuvexSDK/StreamKeyCheck.h"

#include <cstring>
#include <optional>
#include <string>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

using nvx::details::BeginCall;
using nvx::details::Fail;
using nvx::details::PointerText;

namespace {

constexpr std::size_t kEnableByte = 2;
constexpr std::uint32_t kAccepted = 200;

std::optional<simsite::DeviceInfo> LoggedIn(int loginID)
{
    return simsite::CSite::Instance()->FindDevice(loginID);
}

}  // namespace

bool NVX_GetCheckInfoCap(int loginID, NVX_CHECK_INFO_CAP* cap)
{
    if (!BeginCall(__func__, {std::to_string(loginID), PointerText(cap)}))
        return false;
    if (!cap)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = LoggedIn(loginID);
    if (!device)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    std::memset(cap, 0, sizeof(*cap));
    cap->byRes[kEnableByte] = device->streamKeyCheck == simsite::StreamKeyCheck::Off ? 0 : 1;
    return true;
}

bool NVX_SetCheckInfo(int loginID, const NVX_CHECK_INFO_CFG* cfg, std::uint32_t* status)
{
    const std::string guid = cfg ? std::string(cfg->szGUID, strnlen(cfg->szGUID, sizeof(cfg->szGUID))) : "null";
    if (!BeginCall(__func__, {std::to_string(loginID), guid, PointerText(status)}))
        return false;
    if (!cfg || !status)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = LoggedIn(loginID);
    if (!device)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    if (device->streamKeyCheck == simsite::StreamKeyCheck::Refuse)
        return Fail(NVX_ERR_STREAM_KEY_CHECK);
    *status = kAccepted;
    return true;
}
