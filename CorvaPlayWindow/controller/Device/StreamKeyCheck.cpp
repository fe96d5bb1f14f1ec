#include "CorvaPlayWindow/controller/Device/StreamKeyCheck.h"

#include <cstddef>
#include <string>

#include "Featrix/CheckInfo.h"
#include "Featrix/PictureSearchCapability.h"
#include "Livecore/Livecore.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/StreamKeyCheck.h"
#include "libFoundry/GuidUtil.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow {

namespace {

constexpr std::size_t kCheckEnableByte = 2;
constexpr std::size_t kChallengeLength = 32;

}  // namespace

bool IsStreamKeyRejected(const corvane::ICamera* camera)
{
    if (!camera)
        return false;
    const int login = camera->GetUserID();
    Featrix::NetworkCap cap{std::string()};
    Featrix::CapabilityError error;
    if (!Featrix::ConfigCapXML::GetCheckInfoCfg(cap, error, login) || cap.bytes[kCheckEnableByte] == 0)
        return false;
    Featrix::CheckInfoCfg check{std::string()};
    check.strGUID = Foundry::GuidUtil::CreateGuid();
    // The device digests its own copy of the key behind the same challenge.
    Livecore::SourceInfo source{check.strGUID.substr(0, kChallengeLength) + camera->GetStreamKey()};
    Livecore::TargeInfo digest;
    if (!Livecore::SHAEncrypt(digest, source, 1))
        return false;
    check.strDigest = digest.strDigest;
    int status = 0;
    if (Featrix::ConfigCapXML::SetCheckInfoCfg(check, status, error, login))
        return false;
    return NVX_GetLastError() == NVX_ERR_STREAM_KEY_CHECK;
}

}  // namespace CorvaPlayWindow
