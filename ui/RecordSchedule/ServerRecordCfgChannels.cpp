// The channel list a storage server keeps, as CServerRecordCfg holds it in
// the parameter cache: the byte layout of its device entries and stream
// sources per route kind, whether a slot describes a camera, and a camera
// added to the list, its slot rewritten and removed (nothing is sent here).
#include "ui/RecordSchedule/ServerRecordCfg.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QHostAddress>

#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/DeviceErrorText.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ServerRecordCfgShared.h"

namespace Corvane {

using namespace server_record_cfg;

namespace {

constexpr int kPlainLimit = 64;
constexpr int kLargeLimit = 1024;

// Route kinds of a stream-source entry.
constexpr std::uint8_t kDirect = 0;
constexpr std::uint8_t kStreamServer = 1;
constexpr std::uint8_t kIPServer = 2;
constexpr std::uint8_t kIPAndStreamServer = 3;
constexpr std::uint8_t kDdns = 5;

// Address modes of a device login.
constexpr int kByAddress = 0;
constexpr int kByIPServer = 2;
constexpr int kByDdns = 3;

// A text field: up to its first zero byte or its end.
std::string TextAt(const std::uint8_t* field, std::size_t size)
{
    const auto* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, size));
}

// The text cut to the field's width, the rest of the field zero.
void PutText(std::uint8_t* field, std::size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size));
}

std::uint16_t EntryWordAt(const std::uint8_t* bytes)
{
    std::uint16_t word = 0;
    std::memcpy(&word, bytes, sizeof(word));
    return word;
}

void PutEntryWord(std::uint8_t* bytes, std::uint16_t word)
{
    std::memcpy(bytes, &word, sizeof(word));
}

// A text and its length word.
void PutCounted(std::uint8_t* length, std::uint8_t* field, std::size_t size, const std::string& text)
{
    PutText(field, size, text);
    PutEntryWord(length, static_cast<std::uint16_t>(std::min(text.size(), size)));
}

std::uint8_t* DeviceEntry(tagNVX_IPPARACFG_V40& group, int entry)
{
    return reinterpret_cast<std::uint8_t*>(&group.devices[entry]);
}

std::uint8_t* SourceEntry(tagNVX_IPPARACFG_V40& group, int slot)
{
    return reinterpret_cast<std::uint8_t*>(&group.streams[slot]);
}

const std::uint8_t* SourceEntry(const tagNVX_IPPARACFG_V40& group, int slot)
{
    return reinterpret_cast<const std::uint8_t*>(&group.streams[slot]);
}

const std::uint8_t* DeviceEntry(const tagNVX_IPPARACFG_V40& group, int entry)
{
    return reinterpret_cast<const std::uint8_t*>(&group.devices[entry]);
}

bool IsIPv4(const std::string& address)
{
    QHostAddress parsed;
    return parsed.setAddress(QString::fromStdString(address)) && parsed.protocol() == QAbstractSocket::IPv4Protocol;
}

bool IsIPv6(const std::string& address)
{
    QHostAddress parsed;
    return parsed.setAddress(QString::fromStdString(address)) && parsed.protocol() == QAbstractSocket::IPv6Protocol;
}

// An address into its IPv4 (16 bytes) or IPv6 (128) field, else, where the
// entry has one, into its domain field (64); the fields are zeroed first.
void PlaceAddress(std::uint8_t* ipv4, std::uint8_t* ipv6, std::uint8_t* domain, const std::string& address)
{
    PutText(ipv4, 16, std::string());
    PutText(ipv6, 128, std::string());
    if (domain)
        PutText(domain, 64, std::string());
    if (IsIPv4(address))
        PutText(ipv4, 16, address);
    else if (IsIPv6(address))
        PutText(ipv6, 128, address);
    else if (domain)
        PutText(domain, 64, address);
}

bool AddressIn(const std::string& address, const std::uint8_t* ipv4, const std::uint8_t* ipv6,
               const std::uint8_t* domain)
{
    return address == TextAt(ipv4, 16) || address == TextAt(ipv6, 128) || (domain && address == TextAt(domain, 64));
}

// A device entry: enabled, user (4), password (36), domain (52), IPv4
// (116), IPv6 (132), port (260).
bool EntryIsCameraDevice(const std::uint8_t* entry, const CameraParameterStruct& camera)
{
    return EntryWordAt(entry + 260) == camera.deviceLogin.Port &&
           AddressIn(camera.deviceLogin.Address, entry + 116, entry + 132, entry + 52);
}

void FillDeviceEntry(std::uint8_t* entry, const CameraParameterStruct& camera)
{
    entry[0] = 1;
    entry[1] = 0;
    entry[2] = 0;
    PutText(entry + 4, 32, camera.deviceLogin.UserName);
    PutText(entry + 36, 16, camera.deviceLogin.Password);
    PlaceAddress(entry + 116, entry + 132, entry + 52, camera.deviceLogin.Address);
    PutEntryWord(entry + 260, camera.deviceLogin.Port);
}

bool SameLogin(const std::uint8_t* user, const std::uint8_t* password, const CameraParameterStruct& camera)
{
    return TextAt(user, 32) == camera.deviceLogin.UserName && TextAt(password, 16) == camera.deviceLogin.Password;
}

std::uint8_t ChannelByte(const CameraParameterStruct& camera)
{
    return static_cast<std::uint8_t>(camera.camera.ChannelNo);
}

bool SmsAddressIn(const CameraParameterStruct& camera, const std::uint8_t* ipv4, const std::uint8_t* ipv6)
{
    return AddressIn(camera.strSMSAddress, ipv4, ipv6, nullptr);
}

// The route a camera takes to the server: none for an address mode no
// stream source describes.
std::optional<std::uint8_t> RouteOf(const CameraParameterStruct& camera)
{
    const bool throughStreamServer = camera.nSMSID != -1;
    switch (camera.deviceLogin.AddressMode) {
        case kByAddress:
            return throughStreamServer ? kStreamServer : kDirect;
        case kByIPServer:
            return throughStreamServer ? kIPAndStreamServer : kIPServer;
        case kByDdns:
            return throughStreamServer ? std::nullopt : std::optional<std::uint8_t>(kDdns);
        default:
            return std::nullopt;
    }
}

void FillStreamServer(std::uint8_t* source, const CameraParameterStruct& camera)
{
    source[0] = kStreamServer;
    source[8] = 1;
    PutEntryWord(source + 156, camera.nSMSPort);
    source[158] = static_cast<std::uint8_t>(camera.nSMSProtocol);
    PlaceAddress(source + 12, source + 28, nullptr, camera.strSMSAddress);
    PlaceAddress(source + 228, source + 244, source + 384, camera.deviceLogin.Address);
    PutEntryWord(source + 372, camera.deviceLogin.Port);
    source[374] = ChannelByte(camera);
    source[375] = static_cast<std::uint8_t>(camera.camera.ProtocolType);
    source[376] = static_cast<std::uint8_t>(camera.camera.StreamType);
    source[377] = 0;
    PutText(source + 448, 32, camera.deviceLogin.UserName);
    PutText(source + 480, 16, camera.deviceLogin.Password);
}

void FillIPAndStreamServer(std::uint8_t* source, const CameraParameterStruct& camera)
{
    source[0] = kIPAndStreamServer;
    source[4] = 1;
    PutEntryWord(source + 152, camera.nSMSPort);
    source[154] = static_cast<std::uint8_t>(camera.nSMSProtocol);
    PlaceAddress(source + 8, source + 24, nullptr, camera.strSMSAddress);
    PlaceAddress(source + 156, source + 172, nullptr, camera.deviceLogin.Address);
    PutEntryWord(source + 300, camera.deviceLogin.Port);
    source[440] = ChannelByte(camera);
    source[441] = static_cast<std::uint8_t>(camera.camera.ProtocolType);
    source[442] = static_cast<std::uint8_t>(camera.camera.StreamType);
    source[443] = 0;
    PutText(source + 388, 32, camera.deviceLogin.UserName);
    PutText(source + 420, 16, camera.deviceLogin.Password);
    PutCounted(source + 336, source + 304, 32, camera.deviceLogin.ResolveName);
    PutCounted(source + 338, source + 340, 48, camera.deviceLogin.ResolveName);
}

void FillIPServer(std::uint8_t* source, const CameraParameterStruct& camera)
{
    source[0] = kIPServer;
    source[4] = 1;
    PlaceAddress(source + 8, source + 24, nullptr, camera.deviceLogin.Address);
    PutEntryWord(source + 152, camera.deviceLogin.Port);
    PutCounted(source + 154, source + 156, 32, camera.deviceLogin.ResolveName);
    PutCounted(source + 188, source + 194, 48, camera.deviceLogin.ResolveName);
    PutText(source + 242, 32, camera.deviceLogin.UserName);
    PutText(source + 274, 16, camera.deviceLogin.Password);
    source[290] = ChannelByte(camera);
}

void FillDdns(std::uint8_t* source, const CameraParameterStruct& camera)
{
    source[0] = kDdns;
    source[4] = 1;
    PutText(source + 8, 64, camera.deviceLogin.Address);
    PutEntryWord(source + 72, camera.deviceLogin.Port);
    PutCounted(source + 74, source + 76, 32, camera.deviceLogin.ResolveName);
    PutCounted(source + 108, source + 112, 48, std::string());
    PutText(source + 160, 32, camera.deviceLogin.UserName);
    PutText(source + 192, 16, camera.deviceLogin.Password);
    source[208] = ChannelByte(camera);
}

bool ResolvesAs(const CameraParameterStruct& camera, const std::uint8_t* name, std::size_t nameSize,
                const std::uint8_t* serial)
{
    const std::string& resolve = camera.deviceLogin.ResolveName;
    return resolve == TextAt(name, nameSize) || resolve == TextAt(serial, 48);
}

// Whether a stream source of a route kind other than direct describes the
// camera: its channel, where its device is reached and, when login is
// asked, its login and stream.
bool RoutedSourceIsCamera(const std::uint8_t* source, const CameraParameterStruct& camera, bool login)
{
    const corvane::LoginParam& device = camera.deviceLogin;
    switch (source[0]) {
        case kStreamServer:
            return device.AddressMode == kByAddress && source[374] == ChannelByte(camera) &&
                   EntryWordAt(source + 372) == device.Port &&
                   AddressIn(device.Address, source + 228, source + 244, source + 384) &&
                   (!login || (camera.nSMSID != -1 && EntryWordAt(source + 156) == camera.nSMSPort &&
                               SmsAddressIn(camera, source + 12, source + 28) &&
                               source[158] == static_cast<std::uint8_t>(camera.nSMSProtocol) &&
                               SameLogin(source + 448, source + 480, camera) &&
                               source[375] == static_cast<std::uint8_t>(camera.camera.ProtocolType) &&
                               source[376] == static_cast<std::uint8_t>(camera.camera.StreamType)));
        case kIPServer:
            return device.AddressMode == kByIPServer && source[290] == ChannelByte(camera) &&
                   EntryWordAt(source + 152) == device.Port && AddressIn(device.Address, source + 8, source + 24, nullptr) &&
                   ResolvesAs(camera, source + 156, 32, source + 194) &&
                   (!login || (camera.nSMSID == -1 && SameLogin(source + 242, source + 274, camera)));
        case kIPAndStreamServer:
            return device.AddressMode == kByIPServer && source[440] == ChannelByte(camera) &&
                   AddressIn(device.Address, source + 156, source + 172, nullptr) &&
                   ResolvesAs(camera, source + 304, 32, source + 340) &&
                   (!login || (camera.nSMSID != -1 && EntryWordAt(source + 152) == camera.nSMSPort &&
                               SmsAddressIn(camera, source + 8, source + 24) &&
                               source[154] == static_cast<std::uint8_t>(camera.nSMSProtocol) &&
                               source[441] == static_cast<std::uint8_t>(camera.camera.ProtocolType) &&
                               source[442] == static_cast<std::uint8_t>(camera.camera.StreamType) &&
                               SameLogin(source + 388, source + 420, camera)));
        case kDdns:
            return device.AddressMode == kByDdns && source[208] == ChannelByte(camera) &&
                   EntryWordAt(source + 72) == device.Port && device.Address == TextAt(source + 8, 64) &&
                   (device.ResolveName == TextAt(source + 76, 32) || device.ResolveName == TextAt(source + 112, 48)) &&
                   (!login || (camera.nSMSID == -1 && SameLogin(source + 160, source + 192, camera)));
        default:
            return false;
    }
}

// Bytes a removal zeroes behind the route kind, per kind.
std::size_t RouteBytes(std::uint8_t kind)
{
    switch (kind) {
        case kDirect:
            return 36;
        case kStreamServer:
            return 492;
        case kIPServer:
            return 298;
        case kIPAndStreamServer:
            return 440;
        case kDdns:
            return 216;
        default:
            return 0;
    }
}

// The held channel list as the server kind reads it.
class CChannelList
{
public:
    explicit CChannelList(CRecordScheduleParameter& parameter) : m_parameter(parameter) {}

    int Groups() const { return m_parameter.m_vecIPParaCfgV40.size(); }
    bool Plain() const { return !m_parameter.m_bIsCVR && !m_parameter.m_bIs256NVR; }
    tagNVX_IPPARACFG_V40& Group(int group) { return m_parameter.m_vecIPParaCfgV40[group]; }
    const tagNVX_IPPARACFG_V40& Group(int group) const { return m_parameter.m_vecIPParaCfgV40[group]; }

    // A direct slot's raw identifier (low byte alone on a plain server).
    int RawID(int group, int slot) const
    {
        const std::uint8_t* source = SourceEntry(Group(group), slot);
        return Plain() ? source[5] : source[5] + 256 * source[7];
    }

    // The device entry (group, entry) a direct slot names; none for an
    // identifier out of range.
    std::optional<std::pair<int, int>> NamedEntry(int group, int slot) const
    {
        const int raw = RawID(group, slot);
        if (m_parameter.m_bIsCVR) {
            const int id = raw - kSlots * group;
            return id >= 1 && id <= kSlots ? std::optional(std::make_pair(group, slot)) : std::nullopt;
        }
        if (m_parameter.m_bIs256NVR) {
            if (raw < 1 || raw > kSlots * Groups())
                return std::nullopt;
            return std::make_pair((raw - 1) / kSlots, (raw - 1) % kSlots);
        }
        return raw >= 1 && raw <= kSlots ? std::optional(std::make_pair(group, raw - 1)) : std::nullopt;
    }

    // The camera's device stands in the entry the direct slot names, enabled,
    // and the slot takes the camera's channel.
    bool DirectSlotIsCamera(int group, int slot, const CameraParameterStruct& camera, bool login) const
    {
        const std::uint8_t* source = SourceEntry(Group(group), slot);
        const std::optional<std::pair<int, int>> named = NamedEntry(group, slot);
        if (camera.deviceLogin.AddressMode != kByAddress || !named || source[6] != ChannelByte(camera))
            return false;
        const std::uint8_t* entry = DeviceEntry(Group(named->first), named->second);
        return entry[0] == 1 && EntryIsCameraDevice(entry, camera) &&
               (!login || (camera.nSMSID == -1 && SameLogin(entry + 4, entry + 36, camera)));
    }

    bool SlotIsCamera(int group, int slot, const CameraParameterStruct& camera, bool login) const
    {
        const std::uint8_t* source = SourceEntry(Group(group), slot);
        return source[0] == kDirect ? DirectSlotIsCamera(group, slot, camera, login)
                                    : RoutedSourceIsCamera(source, camera, login);
    }

    bool Used(int group, int slot, int deviceType) const
    {
        const std::uint8_t kind = SourceEntry(Group(group), slot)[0];
        if (kind == kStreamServer || kind == kIPServer || kind == kIPAndStreamServer || kind == kDdns)
            return true;
        if (kind != kDirect)
            return false;
        const std::uint8_t* source = SourceEntry(Group(group), slot);
        if (deviceType == kPCServer)
            return source[5] != 0;
        return (deviceType == kCVR || deviceType == k256NVR) && source[5] + 256 * source[7] != 0;
    }

    bool Free(int group, int slot) const
    {
        const std::uint8_t* source = SourceEntry(Group(group), slot);
        return source[0] == kDirect && RawID(group, slot) == 0;
    }

    // Whether a direct slot other than (group, slot) names the entry.
    bool EntryNamedElsewhere(std::pair<int, int> entry, int group, int slot) const
    {
        for (int g = 0; g < Groups(); ++g) {
            for (int s = 0; s < kSlots; ++s) {
                if ((g != group || s != slot) && SourceEntry(Group(g), s)[0] == kDirect && RawID(g, s) != 0 &&
                    NamedEntry(g, s) == entry) {
                    return true;
                }
            }
        }
        return false;
    }

    // Points the direct slot at the entry, for the camera's channel.
    void PointAt(int group, int slot, std::pair<int, int> entry, const CameraParameterStruct& camera)
    {
        std::uint8_t* source = SourceEntry(Group(group), slot);
        const int id = Plain() ? entry.second + 1 : kSlots * entry.first + entry.second + 1;
        source[0] = kDirect;
        source[4] = 1;
        source[5] = static_cast<std::uint8_t>(id & 0xFF);
        source[6] = ChannelByte(camera);
        source[7] = Plain() ? source[7] : static_cast<std::uint8_t>(id >> 8);
    }

    // Fills a direct slot: a plain server reuses the entry of the camera's
    // device, a CVR takes the slot's own entry, a 256-channel NVR a free
    // entry of the slot's group. False, writing nothing, without an entry.
    bool FillDirect(int group, int slot, const CameraParameterStruct& camera, bool refreshLogin)
    {
        std::optional<std::pair<int, int>> entry;
        bool known = false;
        if (m_parameter.m_bIsCVR) {
            if (DeviceEntry(Group(group), slot)[0] == 0 || EntryIsCameraDevice(DeviceEntry(Group(group), slot), camera))
                entry = std::make_pair(group, slot);
        } else {
            const int entryGroup = Plain() ? 0 : group;
            for (int d = 0; d < kSlots && !known; ++d) {
                const std::uint8_t* device = DeviceEntry(Group(entryGroup), d);
                if (Plain() && device[0] == 1 && EntryIsCameraDevice(device, camera)) {
                    entry = std::make_pair(entryGroup, d);
                    known = true;
                } else if (!entry && device[0] == 0) {
                    entry = std::make_pair(entryGroup, d);
                }
            }
        }
        if (!entry)
            return false;
        std::uint8_t* device = DeviceEntry(Group(entry->first), entry->second);
        if (!known)
            FillDeviceEntry(device, camera);
        else if (refreshLogin)
            FillDeviceEntry(device, camera);
        PointAt(group, slot, *entry, camera);
        return true;
    }

    bool FillRouted(std::uint8_t route, std::uint8_t* source, const CameraParameterStruct& camera)
    {
        switch (route) {
            case kStreamServer:
                FillStreamServer(source, camera);
                return true;
            case kIPServer:
                FillIPServer(source, camera);
                return true;
            case kIPAndStreamServer:
                FillIPAndStreamServer(source, camera);
                return true;
            case kDdns:
                FillDdns(source, camera);
                return true;
            default:
                return false;
        }
    }

private:
    CRecordScheduleParameter& m_parameter;
};

}  // namespace

bool CServerRecordCfg::MatchServerChannelNo(const CameraParameterStruct& camera, int& channelNo) const
{
    const CChannelList list(m_parameter);
    for (int group = 0; group < list.Groups(); ++group) {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (list.SlotIsCamera(group, slot, camera, false)) {
                channelNo = m_parameter.ServerChannelNumber(group, slot);
                return true;
            }
        }
    }
    return false;
}

bool CServerRecordCfg::CheckStorageServerMaxChannels(int deviceType) const
{
    const CChannelList list(m_parameter);
    int used = 0;
    for (int group = 0; group < list.Groups(); ++group) {
        for (int slot = 0; slot < kSlots; ++slot)
            used += list.Used(group, slot, deviceType) ? 1 : 0;
    }
    if (deviceType == kPCServer)
        return used >= kPlainLimit;
    return (deviceType == kCVR || deviceType == k256NVR) && used >= kLargeLimit;
}

bool CServerRecordCfg::AddChannelToStorageServer(const CameraParameterStruct& camera, int& channelNo)
{
    CChannelList list(m_parameter);
    const std::optional<std::uint8_t> route = RouteOf(camera);
    if (!route) {
        m_strLastError = QCoreApplication::translate("CServerRecordCfg",
                                                     "The storage server cannot record a camera of this address mode.");
        return false;
    }
    // What is not found free below: the server has no room for the camera.
    m_strLastError = DeviceErrorText(kServerFull);
    // A plain server keeps its channels in group 0.
    const int groups = list.Plain() ? std::min(list.Groups(), 1) : list.Groups();
    for (int group = 0; group < groups; ++group) {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!list.Free(group, slot))
                continue;
            const bool filled = *route == kDirect
                                    ? list.FillDirect(group, slot, camera, false)
                                    : list.FillRouted(*route, SourceEntry(list.Group(group), slot), camera);
            if (!filled)
                return false;
            channelNo = m_parameter.ServerChannelNumber(group, slot);
            m_strLastError.clear();
            return true;
        }
    }
    return false;
}

bool CServerRecordCfg::SetChannelToStorageServer(const CameraParameterStruct& camera, const int& channelNo)
{
    CChannelList list(m_parameter);
    int group = 0;
    int slot = 0;
    if (!m_parameter.ServerChannelPlace(channelNo, group, slot) || group >= list.Groups())
        return false;
    const std::optional<std::uint8_t> route = RouteOf(camera);
    if (!route)
        return false;
    std::uint8_t* source = SourceEntry(list.Group(group), slot);
    if (*route != kDirect)
        return list.FillRouted(*route, source, camera);
    // The slot still names the camera's device: only its login is renewed.
    if (source[0] == kDirect && list.DirectSlotIsCamera(group, slot, camera, false)) {
        const std::optional<std::pair<int, int>> named = list.NamedEntry(group, slot);
        std::uint8_t* entry = DeviceEntry(list.Group(named->first), named->second);
        PutText(entry + 4, 32, camera.deviceLogin.UserName);
        PutText(entry + 36, 16, camera.deviceLogin.Password);
        return true;
    }
    std::memset(source + 4, 0, RouteBytes(source[0]));
    source[0] = kDirect;
    return list.FillDirect(group, slot, camera, true);
}

bool CServerRecordCfg::RemoveStorageServerChannel(int channelNo)
{
    CChannelList list(m_parameter);
    int group = 0;
    int slot = 0;
    if (!m_parameter.ServerChannelPlace(channelNo, group, slot) || group >= list.Groups())
        return false;
    std::uint8_t* source = SourceEntry(list.Group(group), slot);
    const std::uint8_t kind = source[0];
    const std::size_t bytes = RouteBytes(kind);
    if (bytes == 0)
        return false;
    if (kind == kDirect) {
        const std::optional<std::pair<int, int>> named = list.NamedEntry(group, slot);
        if (named && !list.EntryNamedElsewhere(*named, group, slot))
            std::memset(DeviceEntry(list.Group(named->first), named->second), 0, sizeof(NVX_IPDEVICE_ENTRY));
    }
    source[0] = kDirect;
    std::memset(source + 4, 0, bytes);
    return true;
}

bool CServerRecordCfg::IsCameraInfoChanged(const CameraParameterStruct& camera) const
{
    const CChannelList list(m_parameter);
    int group = 0;
    int slot = 0;
    if (!m_parameter.ServerChannelPlace(m_nServerChannelNo, group, slot) || group >= list.Groups())
        return true;
    const std::uint8_t kind = SourceEntry(list.Group(group), slot)[0];
    if (kind == 4 || kind > kDdns)
        return false;
    return !list.SlotIsCamera(group, slot, camera, true);
}
}  // namespace Corvane
