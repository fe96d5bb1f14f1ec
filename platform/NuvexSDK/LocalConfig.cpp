#include "NuvexSDK/NuvexSDK.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

using nvx::details::BeginCall;
using nvx::details::Fail;
using nvx::details::HexText;

namespace {

// The record size of a configuration type; 0 for a type the SDK does not know.
std::size_t RecordSize(int type)
{
    switch (type) {
    case NVX_LOCAL_CFG_CHECK_DEVICE:
        return sizeof(NVX_CheckDeviceCfg);
    case NVX_LOCAL_CFG_GENERAL:
        return sizeof(tagNVX_SDKLOCAL_CFG);
    default:
        return 0;
    }
}

// The steps the typed and the whole-record calls share; the journal names
// the function the caller used, with the arguments it gave.
bool StoreRecord(const char* function, std::vector<std::string> arguments, int type, const void* data)
{
    if (!BeginCall(function, std::move(arguments)))
        return false;
    const std::size_t size = RecordSize(type);
    if (size == 0 || !data)
        return Fail(NVX_ERR_PARAMETER);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    simsite::CSite::Instance()->SetLocalConfig(type, std::vector<std::uint8_t>(bytes, bytes + size));
    return true;
}

bool LoadRecord(const char* function, std::vector<std::string> arguments, int type, void* data)
{
    if (!BeginCall(function, std::move(arguments)))
        return false;
    const std::size_t size = RecordSize(type);
    if (size == 0 || !data)
        return Fail(NVX_ERR_PARAMETER);
    std::vector<std::uint8_t> block =
        simsite::CSite::Instance()->GetLocalConfig(type).value_or(std::vector<std::uint8_t>());
    block.resize(size, 0);  // a block a test put into the site may have another size
    std::memcpy(data, block.data(), size);
    return true;
}

}  // namespace

bool NVX_SetSDKLocalCfg(int type, const void* data)
{
    return StoreRecord(__func__, {std::to_string(type), HexText(data, RecordSize(type))}, type, data);
}

bool NVX_GetSDKLocalCfg(int type, void* data)
{
    return LoadRecord(__func__, {std::to_string(type)}, type, data);
}

bool NVX_SetSDKLocalConfig(const tagNVX_SDKLOCAL_CFG* config)
{
    return StoreRecord(__func__, {HexText(config, sizeof(tagNVX_SDKLOCAL_CFG))}, NVX_LOCAL_CFG_GENERAL, config);
}

bool NVX_GetSDKLocalConfig(tagNVX_SDKLOCAL_CFG* config)
{
    return LoadRecord(__func__, {}, NVX_LOCAL_CFG_GENERAL, config);
}
