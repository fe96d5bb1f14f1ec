#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"

namespace Corvane::StorageServerLookup {

namespace {

constexpr char kLookupLogger[] = "[DLQ]";
// The client's code (invalid parameter) for an answer shorter than its record.
constexpr std::int32_t kShortAnswer = 3;
static_assert(kMostGroups == NVX_MAX_CHANNUM_V40 / NVX_IP_CHANNELS_PER_GROUP,
              "the groups of the channels a V40 channel list can name");

constexpr std::uint32_t kCommandDeviceConfig = 1100;
constexpr std::uint32_t kDeviceConfigSize = 180;
constexpr std::size_t kDeviceTypeOffset = 138;
constexpr std::size_t kStorageSwitchOffset = 92;
constexpr std::uint16_t kStorageServerType = 202;
constexpr std::uint32_t kCommandStorageSwitches = 1290;
constexpr std::uint32_t kStorageSwitchesSize = 456;
constexpr std::size_t kAddInfoOffset = 68;

// Stream-mode entry fields by type: (offset, size) of texts, offsets of bytes.
constexpr std::size_t kUrlIPv4 = 228, kUrlIPv6 = 244, kUrlPort = 372, kUrlChannel = 374, kUrlDomain = 384;
constexpr std::size_t kServerSN = 194, kServerChannel = 290;
constexpr std::size_t kDdnsName = 76, kDdnsSN = 112, kDdnsChannel = 208;

struct CameraIdentity
{
    int iChannel = 0;
    std::string strAddress;
    std::uint16_t wPort = 0;
    std::string strResolveName;
    std::string strSN;
};

// A text field equals text when its bytes up to the first zero, never past
// the field, are text's bytes.
bool TextEquals(const void* field, std::size_t size, const std::string& text)
{
    const char* chars = static_cast<const char*>(field);
    return std::string(chars, strnlen(chars, size)) == text;
}

template <std::size_t N>
bool TextEquals(const char (&field)[N], const std::string& text)
{
    return TextEquals(field, N, text);
}

bool AddressEquals(const NVX_IPDEVICE_ENTRY& device, const std::string& address)
{
    return TextEquals(device.ipv4, address) || TextEquals(device.ipv6, address) || TextEquals(device.domain, address);
}

// Whether stream entry i of group g is the camera.
bool StreamMatches(const tagNVX_IPPARACFG_V40& group, int g, int i, const CameraIdentity& camera)
{
    const NVX_STREAM_MODE_ENTRY& stream = group.streams[i];
    const auto* entry = reinterpret_cast<const std::uint8_t*>(&stream);
    const auto channelAt = [&](std::size_t offset) { return entry[offset] == camera.iChannel; };
    switch (stream.streamType) {
        case 0: {
            const int id = stream.IPDeviceID();
            const int index = id - 1 - NVX_IP_CHANNELS_PER_GROUP * g;
            if (id == 0 || index < 0 || index >= NVX_IP_CHANNELS_PER_GROUP)
                return false;
            const NVX_IPDEVICE_ENTRY& device = group.devices[index];
            return device.enable == 1 && device.port == camera.wPort && stream.channel == camera.iChannel &&
                   AddressEquals(device, camera.strAddress);
        }
        case 1: {
            std::uint16_t port = 0;
            std::memcpy(&port, entry + kUrlPort, sizeof port);
            return port == camera.wPort && channelAt(kUrlChannel) &&
                   (TextEquals(entry + kUrlIPv4, 16, camera.strAddress) ||
                    TextEquals(entry + kUrlIPv6, 128, camera.strAddress) ||
                    TextEquals(entry + kUrlDomain, 64, camera.strAddress));
        }
        case 2:
            return TextEquals(entry + kServerSN, 48, camera.strSN) && channelAt(kServerChannel);
        case 5:
            return channelAt(kDdnsChannel) && (TextEquals(entry + kDdnsName, 32, camera.strResolveName) ||
                                               TextEquals(entry + kDdnsSN, 48, camera.strSN));
        default:
            return false;
    }
}

// A read the server refused: its code is the last error.
bool Refused()
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_GetLastError())});
    return false;
}

bool LookupFailed(int& userID)
{
    userID = -1;
    return false;
}

// Group g of the server's IP channels; false, with the last error set, for
// a refused read or a short answer (logged), whose entries are not read.
bool ReadGroup(int userID, std::uint32_t g, tagNVX_IPPARACFG_V40& group)
{
    std::memset(&group, 0, sizeof group);
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(userID, NVX_GET_IPPARACFG_V40, static_cast<int>(g), &group, sizeof group, &returned))
        return Refused();
    if (returned >= sizeof group)
        return true;
    FOUNDRY_LOG_ERROR(kLookupLogger, "IP channel group %u of the storage server came with %u of %zu bytes.", g,
                      returned, sizeof group);
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, kShortAnswer});
    return false;
}

// The groups read: the count the server's first group tells, at most kMostGroups (logged).
std::uint32_t GroupsToRead(std::uint32_t told)
{
    if (told <= kMostGroups)
        return told;
    FOUNDRY_LOG_ERROR(kLookupLogger, "A storage server told %u IP channel groups; only the first %u are read.", told,
                      kMostGroups);
    return kMostGroups;
}

}  // namespace

bool GetStorageServerInfo(int& userID, unsigned int& channel, const corvane::ICamera* camera, bool* flag)
{
    if (camera == nullptr)
        return false;
    corvane::AbstractMarbDeviceStruct server;
    if (!corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(server,
                                                                                 camera->GetStorageServerGUID()))
        return false;
    userID = server.UserID;

    CameraIdentity identity;
    identity.iChannel = camera->GetChannelNo();
    const corvane::LoginParam login = camera->GetLoginParam();
    identity.strAddress = login.Address;
    identity.wPort = login.Port;
    identity.strResolveName = login.ResolveName;
    identity.strSN = camera->GetSN();

    std::uint8_t deviceConfig[kDeviceConfigSize] = {};
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(userID, kCommandDeviceConfig, 0, deviceConfig, kDeviceConfigSize, &returned)) {
        Refused();
        return LookupFailed(userID);
    }
    std::uint16_t deviceType = 0;
    std::memcpy(&deviceType, deviceConfig + kDeviceTypeOffset, sizeof deviceType);
    if (flag != nullptr && deviceType == kStorageServerType) {
        std::uint16_t storageSwitch = 0;
        std::memcpy(&storageSwitch, deviceConfig + kStorageSwitchOffset, sizeof storageSwitch);
        *flag = storageSwitch != 0;
    }

    // 50 KB a group: too big for a GUI thread's stack frame.
    const auto group = std::make_unique<tagNVX_IPPARACFG_V40>();
    if (!ReadGroup(userID, 0, *group))
        return LookupFailed(userID);
    const std::uint32_t groupCount = GroupsToRead(group->group);
    for (std::uint32_t g = 0; g == 0 || g < groupCount; ++g) {
        if (g > 0 && !ReadGroup(userID, g, *group))
            return LookupFailed(userID);
        for (int i = 0; i < NVX_IP_CHANNELS_PER_GROUP; ++i) {
            if (StreamMatches(*group, static_cast<int>(g), i, identity)) {
                channel = group->firstIPChannel + NVX_IP_CHANNELS_PER_GROUP * g + static_cast<unsigned int>(i);
                return true;
            }
        }
    }
    return LookupFailed(userID);
}

bool IsSupportAddInfo(int userID, unsigned int channel)
{
    if (userID == -1 || channel == static_cast<unsigned int>(-1))
        return false;
    std::uint8_t record[kStorageSwitchesSize] = {};
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(userID, kCommandStorageSwitches, static_cast<int>(channel), record, kStorageSwitchesSize,
                          &returned)) {
        NVX_GetLastError();
        return false;
    }
    return record[kAddInfoOffset] != 0;
}

}  // namespace Corvane::StorageServerLookup
