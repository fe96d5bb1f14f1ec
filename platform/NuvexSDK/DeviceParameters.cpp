// The device-wide calls that take no command: the site keeps their blocks
// under commands of their own (simsite::kFunctionBlock...), so that a test
// scripts and reads them as any other block.
#include "NuvexSDK/DeviceParameterRecords.h"

#include <optional>
#include <string>

#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

using nvx::details::BeginCall;
using nvx::details::Fail;
using nvx::details::PointerText;

namespace {

bool ReadBlock(const char* function, int loginID, std::uint32_t command, int channel, void* out, std::uint32_t size)
{
    if (!BeginCall(function, {std::to_string(loginID), std::to_string(channel), PointerText(out)}))
        return false;
    std::uint32_t returned = 0;
    return nvx::details::GetConfigBlock(loginID, command, channel, out, size, &returned, std::nullopt);
}

bool WriteBlock(const char* function, int loginID, std::uint32_t command, int channel, const void* in,
                std::uint32_t size)
{
    if (!BeginCall(function, {std::to_string(loginID), std::to_string(channel), PointerText(in)}))
        return false;
    return nvx::details::SetConfigBlock(loginID, simsite::FindConfigBlockByRead(command)->writeCommand, channel, in,
                                        size);
}

constexpr int kWholeDevice = -1;

}  // namespace

bool NVX_GetRtspConfig(int loginID, std::uint32_t, NVX_RTSPCFG* out, std::uint32_t size)
{
    return ReadBlock(__func__, loginID, simsite::kRtspBlock, kWholeDevice, out, size);
}

bool NVX_SetRtspConfig(int loginID, std::uint32_t, const NVX_RTSPCFG* in, std::uint32_t size)
{
    return WriteBlock(__func__, loginID, simsite::kRtspBlock, kWholeDevice, in, size);
}

bool NVX_GetScaleCFG_V30(int loginID, NVX_SCALECFG* out)
{
    return ReadBlock(__func__, loginID, simsite::kScaleBlock, kWholeDevice, out, sizeof(NVX_SCALECFG));
}

bool NVX_SetScaleCFG_V30(int loginID, const NVX_SCALECFG* in)
{
    return WriteBlock(__func__, loginID, simsite::kScaleBlock, kWholeDevice, in, sizeof(NVX_SCALECFG));
}

bool NVX_GetIPCProtoList(int loginID, tagNVX_IPC_PROTO_LIST* out)
{
    return ReadBlock(__func__, loginID, simsite::kIPCProtoListBlock, kWholeDevice, out, sizeof(*out));
}

bool NVX_GetAtmFrameFormat_V30(int loginID, int channel, tagNVX_ATM_FRAMEFORMAT_V30* out)
{
    return ReadBlock(__func__, loginID, simsite::kAtmFrameBlock, channel, out, sizeof(*out));
}

bool NVX_SetAtmFrameFormat_V30(int loginID, int channel, const tagNVX_ATM_FRAMEFORMAT_V30* in)
{
    return WriteBlock(__func__, loginID, simsite::kAtmFrameBlock, channel, in, sizeof(*in));
}

bool NVX_GetAtmProtocol(int loginID, tagNVX_ATM_PROTOCOL* out)
{
    return ReadBlock(__func__, loginID, simsite::kAtmProtocolBlock, kWholeDevice, out, sizeof(*out));
}

bool NVX_GetPDList(int loginID, tagNVX_PHY_DISK_LIST* out)
{
    return ReadBlock(__func__, loginID, simsite::kPhysicalDiskBlock, kWholeDevice, out, sizeof(*out));
}

bool NVX_GetArrayList(int loginID, tagNVX_ARRAY_LIST* out)
{
    return ReadBlock(__func__, loginID, simsite::kArrayListBlock, kWholeDevice, out, sizeof(*out));
}

bool NVX_GetVDList(int loginID, tagNVX_VD_LIST* out)
{
    return ReadBlock(__func__, loginID, simsite::kVirtualDiskBlock, kWholeDevice, out, sizeof(*out));
}

bool NVX_GetArraySpaceAlloc(int loginID, int array, tagNVX_ARRAY_SPACE_ALLOC_INFO* out)
{
    return ReadBlock(__func__, loginID, simsite::kArraySpaceBlock, array, out, sizeof(*out));
}

bool NVX_RemoteControl(int loginID, std::uint32_t command, const void* in, std::uint32_t size)
{
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(command), PointerText(in),
                              std::to_string(size)})) {
        return false;
    }
    if (!in && size != 0)
        return Fail(NVX_ERR_PARAMETER);
    return nvx::details::AnsweringDevice(loginID, command).has_value();
}
