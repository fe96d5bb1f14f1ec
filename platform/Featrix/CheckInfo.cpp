#include "Featrix/CheckInfo.h"

#include <algorithm>
#include <cstring>

#include "Featrix/PictureSearchCapability.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/StreamKeyCheck.h"

namespace Featrix {

namespace {

bool DeviceFailed(CapabilityError& error)
{
    error.iCode = static_cast<int>(NVX_GetLastError());
    error.strText = "The device refused the stream key check.";
    return false;
}

// Cut to the field, which keeps a NUL.
template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text)
{
    const std::size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

}  // namespace

NetworkCap::NetworkCap(const std::string& /*text*/) {}

CheckInfoCfg::CheckInfoCfg(const std::string& /*text*/) {}

bool ConfigCapXML::GetCheckInfoCfg(NetworkCap& cap, CapabilityError& error, int loginID)
{
    NVX_CHECK_INFO_CAP record{};
    if (!NVX_GetCheckInfoCap(loginID, &record))
        return DeviceFailed(error);
    std::copy(std::begin(record.byRes), std::end(record.byRes), cap.bytes.begin());
    error = CapabilityError();
    return true;
}

bool ConfigCapXML::SetCheckInfoCfg(const CheckInfoCfg& cfg, int& responseStatus, CapabilityError& error, int loginID)
{
    NVX_CHECK_INFO_CFG record{};
    CopyText(record.szGUID, cfg.strGUID);
    CopyText(record.szDigest, cfg.strDigest);
    std::uint32_t status = 0;
    if (!NVX_SetCheckInfo(loginID, &record, &status))
        return DeviceFailed(error);
    responseStatus = static_cast<int>(status);
    error = CapabilityError();
    return true;
}

}  // namespace Featrix
