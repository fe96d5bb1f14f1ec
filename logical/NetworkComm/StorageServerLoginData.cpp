#include "logical/NetworkComm/StorageServerLoginData.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "KPX/Network.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/NetworkComm/AddressByName.h"
#include "logical/NetworkComm/StorageServerError.h"
#include "logical/PublicInterface/LoginParam.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

enum AddressMode : std::int32_t
{
    kDirect = 0,
    kResolveBySerialOrName = 2,
    kResolveByName = 3,
};

void SetError(StorageServerLoginData& data, std::int32_t kind, std::int32_t code)
{
    data.ErrorKind = kind;
    data.ErrorCode = code;
}

void TakeSDKError(StorageServerLoginData& data)
{
    details::TakeSDKError(data.ErrorKind, data.ErrorCode);
}

// The address text as given when it is numeric, else the host's first address.
bool ChooseAddress(const std::string& given, std::string& address)
{
    if (KPX_InetPton(given.c_str(), nullptr) != -1) {
        address = given;
        return true;
    }
    const std::vector<std::string> addresses = details::GetAddressByName(given);
    if (addresses.empty())
        return false;
    address = addresses.front();
    return true;
}

// Asks the address server for the device, by serial number or by name.
bool Resolve(const std::string& server, std::uint16_t port, const std::string& name, bool bySerial,
             StorageServerLoginData& data)
{
    const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(name.size(), 0xffff));
    char address[NVX_ADDRESS_TEXT_SIZE] = {};
    std::uint16_t devicePort = 0;
    const bool found =
        bySerial ? NVX_GetDVRIPByResolveSvr_EX(server.c_str(), port, "", 0, name.c_str(), length, address, &devicePort)
                 : NVX_GetDVRIPByResolveSvr_EX(server.c_str(), port, name.c_str(), length, "", 0, address, &devicePort);
    if (!found)
        return false;
    data.Address.assign(address, strnlen(address, sizeof address));
    data.Port = devicePort;
    return true;
}

// Fills data's address and port with where the device is; false with the
// error pair set when that cannot be learnt.
bool FindDevice(StorageServerLoginData& data, const LoginParam& param, const std::string& address)
{
    bool found = false;
    switch (param.AddressMode) {
        case kDirect:
            data.Address = address;
            data.Port = param.Port;
            return true;
        case kResolveBySerialOrName:
            found = Resolve(address, param.Port, param.ResolveName, true, data) ||
                    Resolve(address, param.Port, param.ResolveName, false, data);
            break;
        case kResolveByName:
            found = Resolve(address, param.Port, param.ResolveName, false, data);
            break;
        default:
            // No SDK call was made, so its last error would be another call's.
            SetError(data, Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_ERR_PARAMETER));
            return false;
    }
    if (!found)
        TakeSDKError(data);
    return found;
}

bool IsStorageServer(const NVX_DEVICEINFO_V30& info)
{
    return info.deviceType == NVX_DEVICE_TYPE_STORAGE_SERVER || info.deviceType == NVX_DEVICE_TYPE_STORAGE_SERVER_EX;
}

// Appends the channels of one group that have an IP device assigned.
void AppendGroupChannels(const tagNVX_IPPARACFG_V40& config, int group, int count,
                         std::vector<StorageServerChannelStruct>& channels)
{
    const int first = group * NVX_IP_CHANNELS_PER_GROUP;
    const int end = std::min(count, first + NVX_IP_CHANNELS_PER_GROUP);
    for (int i = first; i < end; ++i) {
        const NVX_STREAM_MODE_ENTRY& stream = config.streams[i - first];
        StorageServerChannelStruct channel;
        channel.ChannelNo = static_cast<std::int32_t>(config.firstIPChannel) + i;
        channel.Name = std::to_string(i + 1);
        channel.Kind = 1;
        channel.Assigned = stream.deviceIDLow != 0 || stream.deviceIDHigh != 0;
        channel.Online = stream.enable == 1;
        if (channel.Assigned)
            channels.push_back(channel);
    }
}

// Reads the IP channels group by group; false with the error pair set.
bool ReadChannels(UserID loginID, const NVX_DEVICEINFO_V30& info, const LoginParam& param, StorageServerLoginData& data,
                  std::vector<StorageServerChannelStruct>& channels)
{
    const int told = info.ipChannelsLow + 256 * info.ipChannelsHigh;
    // The channel lists name at most NVX_MAX_CHANNUM_V40 channels; a larger
    // count would only drive more reads of nothing.
    const int count = std::min(told, static_cast<int>(NVX_MAX_CHANNUM_V40));
    if (told > count)
        FOUNDRY_LOG_WARN(kLogical, "Storage server %s tells %d IP channels; reading the first %d", param.Address.c_str(),
                         told, count);
    const int groups = (count + NVX_IP_CHANNELS_PER_GROUP - 1) / NVX_IP_CHANNELS_PER_GROUP;
    // 50 KB: too much for the stack of a plug-in's thread.
    const auto config = std::make_unique<tagNVX_IPPARACFG_V40>();
    for (int group = 0; group < groups; ++group) {
        *config = tagNVX_IPPARACFG_V40{};
        std::uint32_t returned = 0;
        if (!NVX_GetDVRConfig(loginID, NVX_GET_IPPARACFG_V40, group, config.get(), sizeof *config, &returned)) {
            TakeSDKError(data);
            FOUNDRY_LOG_WARN(kLogical, "Failed to NVX_GetDVRConfig(NVX_GET_IPPARACFG_V40), error code: %d, address: %s",
                             data.ErrorCode, param.Address.c_str());
            return false;
        }
        AppendGroupChannels(*config, group, count, channels);
    }
    return true;
}

}  // namespace

bool StorageServerLoginData::RequestLoginData(StorageServerLoginData& data, const LoginParam& param)
{
    std::string address;
    if (!ChooseAddress(param.Address, address)) {
        SetError(data, Foundry::Error::kSourceClient, kStorageServerNoAddress);
        return false;
    }
    if (!FindDevice(data, param, address))
        return false;
    NVX_DEVICEINFO_V30 info{};
    const UserID loginID =
        NVX_Login_V30(data.Address.c_str(), data.Port, param.UserName.c_str(), param.Password.c_str(), &info);
    if (loginID == -1) {
        TakeSDKError(data);
        return false;
    }
    if (!IsStorageServer(info)) {
        NVX_Logout_V30(loginID);
        SetError(data, Foundry::Error::kSourceClient, kStorageServerNotStorageServer);
        return false;
    }
    std::vector<StorageServerChannelStruct> channels;
    if (!ReadChannels(loginID, info, param, data, channels)) {
        NVX_Logout_V30(loginID);
        return false;
    }
    data.LoginID = loginID;
    data.SerialNumber.assign(info.serialNumber, strnlen(info.serialNumber, sizeof info.serialNumber));
    data.DeviceType = info.deviceType;
    data.AudioChannels = info.audioChannels;
    data.FirstIPChannel = info.firstIPChannel;
    data.Channels = std::move(channels);
    return true;
}

}  // namespace corvane
