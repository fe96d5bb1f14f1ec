#include "NuvexSDK/NuvexSDK.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

using nvx::details::BeginCall;
using nvx::details::Fail;

namespace {

// The record size of a configuration type; 0 for a type the SDK does not know.
std::size_t RecordSize(int type)
{
    switch (type) {
    case NVX_LOCAL_CFG_CHECK_DEVICE:
        return sizeof(NVX_CheckDeviceCfg);
    case NVX_LOCAL_CFG_GENERAL:
        return sizeof(NVX_GeneralCfg);
    default:
        return 0;
    }
}

std::string HexText(const void* data, std::size_t size)
{
    if (!data)
        return "null";
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = static_cast<const std::uint8_t*>(data)[i];
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

}  // namespace

bool NVX_SetSDKLocalCfg(int type, const void* data)
{
    const std::size_t size = RecordSize(type);
    if (!BeginCall(__func__, {std::to_string(type), HexText(data, size)}))
        return false;
    if (size == 0 || !data)
        return Fail(NVX_ERR_PARAMETER);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    simsite::CSite::Instance()->SetLocalConfig(type, std::vector<std::uint8_t>(bytes, bytes + size));
    return true;
}

bool NVX_GetSDKLocalCfg(int type, void* data)
{
    if (!BeginCall(__func__, {std::to_string(type)}))
        return false;
    const std::size_t size = RecordSize(type);
    if (size == 0 || !data)
        return Fail(NVX_ERR_PARAMETER);
    std::vector<std::uint8_t> block = simsite::CSite::Instance()->GetLocalConfig(type).value_or(std::vector<std::uint8_t>());
    block.resize(size, 0);  // a block a test put into the site may have another size
    std::memcpy(data, block.data(), size);
    return true;
}
