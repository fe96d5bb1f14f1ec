#include "ui/RecordSchedule/ServerRecordCfg.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include <QCoreApplication>
#include <QHostAddress>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "ui/RecordSchedule/AdvancedRecordCfg.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/DeviceErrorText.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ScheduleSlots.h"

namespace Corvane {

namespace {

constexpr int kPCServer = 202;
constexpr int kCVR = 203;
constexpr int k256NVR = 2213;
constexpr int kSlots = 64;
constexpr int kPlainLimit = 64;
constexpr int kLargeLimit = 1024;
constexpr int kServerFull = 86;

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

QString LoginFailedText()
{
    return QCoreApplication::translate("CServerRecordCfg", "Login failed!");
}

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

std::uint16_t WordAt(const std::uint8_t* bytes)
{
    std::uint16_t word = 0;
    std::memcpy(&word, bytes, sizeof(word));
    return word;
}

void PutWord(std::uint8_t* bytes, std::uint16_t word)
{
    std::memcpy(bytes, &word, sizeof(word));
}

// A text and its length word.
void PutCounted(std::uint8_t* length, std::uint8_t* field, std::size_t size, const std::string& text)
{
    PutText(field, size, text);
    PutWord(length, static_cast<std::uint16_t>(std::min(text.size(), size)));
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
    return WordAt(entry + 260) == camera.deviceLogin.Port &&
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
    PutWord(entry + 260, camera.deviceLogin.Port);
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
    PutWord(source + 156, camera.nSMSPort);
    source[158] = static_cast<std::uint8_t>(camera.nSMSProtocol);
    PlaceAddress(source + 12, source + 28, nullptr, camera.strSMSAddress);
    PlaceAddress(source + 228, source + 244, source + 384, camera.deviceLogin.Address);
    PutWord(source + 372, camera.deviceLogin.Port);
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
    PutWord(source + 152, camera.nSMSPort);
    source[154] = static_cast<std::uint8_t>(camera.nSMSProtocol);
    PlaceAddress(source + 8, source + 24, nullptr, camera.strSMSAddress);
    PlaceAddress(source + 156, source + 172, nullptr, camera.deviceLogin.Address);
    PutWord(source + 300, camera.deviceLogin.Port);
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
    PutWord(source + 152, camera.deviceLogin.Port);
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
    PutWord(source + 72, camera.deviceLogin.Port);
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
                   WordAt(source + 372) == device.Port &&
                   AddressIn(device.Address, source + 228, source + 244, source + 384) &&
                   (!login || (camera.nSMSID != -1 && WordAt(source + 156) == camera.nSMSPort &&
                               SmsAddressIn(camera, source + 12, source + 28) &&
                               source[158] == static_cast<std::uint8_t>(camera.nSMSProtocol) &&
                               SameLogin(source + 448, source + 480, camera) &&
                               source[375] == static_cast<std::uint8_t>(camera.camera.ProtocolType) &&
                               source[376] == static_cast<std::uint8_t>(camera.camera.StreamType)));
        case kIPServer:
            return device.AddressMode == kByIPServer && source[290] == ChannelByte(camera) &&
                   WordAt(source + 152) == device.Port && AddressIn(device.Address, source + 8, source + 24, nullptr) &&
                   ResolvesAs(camera, source + 156, 32, source + 194) &&
                   (!login || (camera.nSMSID == -1 && SameLogin(source + 242, source + 274, camera)));
        case kIPAndStreamServer:
            return device.AddressMode == kByIPServer && source[440] == ChannelByte(camera) &&
                   AddressIn(device.Address, source + 156, source + 172, nullptr) &&
                   ResolvesAs(camera, source + 304, 32, source + 340) &&
                   (!login || (camera.nSMSID != -1 && WordAt(source + 152) == camera.nSMSPort &&
                               SmsAddressIn(camera, source + 8, source + 24) &&
                               source[154] == static_cast<std::uint8_t>(camera.nSMSProtocol) &&
                               source[441] == static_cast<std::uint8_t>(camera.camera.ProtocolType) &&
                               source[442] == static_cast<std::uint8_t>(camera.camera.StreamType) &&
                               SameLogin(source + 388, source + 420, camera)));
        case kDdns:
            return device.AddressMode == kByDdns && source[208] == ChannelByte(camera) &&
                   WordAt(source + 72) == device.Port && device.Address == TextAt(source + 8, 64) &&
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

}  // namespace

namespace {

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

CServerRecordCfg::CServerRecordCfg(QWidget* parent, CRecordScheduleParameter& parameter)
    : m_pParent(parent), m_parameter(parameter)
{
}

std::optional<corvane::AbstractMarbDeviceStruct> CServerRecordCfg::Server(const std::string& guid)
{
    corvane::AbstractMarbDeviceStruct server;
    if (guid.empty() || !Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(
                            server, guid)) {
        return std::nullopt;
    }
    return server;
}

bool CServerRecordCfg::ReadServer(const corvane::AbstractMarbDeviceStruct& server)
{
    if (!m_parameter.GetStorageServerParameter(server.UserID, server.DeviceType)) {
        m_strLastError = LastDeviceErrorText();
        return false;
    }
    return true;
}

bool CServerRecordCfg::GetStorageServerParameter(const std::string& serverGUID)
{
    if (serverGUID == m_strServerGUID)
        return true;
    m_strServerGUID.clear();
    m_parameter.GetStorageServerParameter(-1, 0);
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(serverGUID);
    if (!server || !ReadServer(*server))
        return false;
    if (server->UserID == -1) {
        m_strLastError = LoginFailedText();
        return false;
    }
    m_strServerGUID = serverGUID;
    return true;
}

bool CServerRecordCfg::GetChannelRecordParameter(const CameraParameterStruct& camera)
{
    m_bAdvanceChanged = false;
    m_advanceParam = RecordAdvanceParam();
    m_nLoadedHDNo = -1;
    m_nServerChannelNo = -1;
    m_parameter.m_struServerRecordV40 = NVX_RECORD_V40{};
    m_parameter.m_struChanGroupRecordStatus = tagNVX_CHAN_GROUP_RECORD_STATUS{};
    m_parameter.m_struStorageServerSwitch = tagNVX_STORAGE_SERVER_SWITCH_CFG{};
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(m_strServerGUID);
    if (!server)
        return true;
    int channel = -1;
    if (MatchServerChannelNo(camera, channel)) {
        m_nServerChannelNo = channel;
        if (!m_parameter.GetServerChannelRecordParameter(server->UserID, channel, server->DeviceType == kCVR) ||
            (server->DeviceType == kPCServer && !m_parameter.GetServerChannelSwitchParameter(server->UserID, channel))) {
            m_strLastError = LastDeviceErrorText();
            return false;
        }
    }
    m_advanceParam = RecordAdvanceParam::Of(m_parameter.m_struServerRecordV40);
    if (server->UserID == -1) {
        m_strLastError = LoginFailedText();
        return false;
    }
    return true;
}

bool CServerRecordCfg::IsEnableRecord()
{
    m_bEnableRecord = m_parameter.m_struServerRecordV40.dwRecord != 0;
    return m_bEnableRecord;
}

bool CServerRecordCfg::IsEnablePicture()
{
    m_bEnablePicture = m_parameter.m_struStorageServerSwitch.byPicture[0] != 0;
    return m_bEnablePicture;
}

bool CServerRecordCfg::IsEnableAddInfo()
{
    m_bEnableAddInfo = m_parameter.m_struStorageServerSwitch.byAddInfo[0] != 0;
    return m_bEnableAddInfo;
}

void CServerRecordCfg::SetEnableRecord(bool enable)
{
    // A word that already reads as asked keeps the device's value.
    std::uint32_t& word = m_parameter.m_struServerRecordV40.dwRecord;
    if ((word != 0) != enable)
        word = enable ? 1 : 0;
}

void CServerRecordCfg::SetEnablePicture(bool enable)
{
    std::memset(m_parameter.m_struStorageServerSwitch.byPicture, enable ? 1 : 0, kSlots);
}

void CServerRecordCfg::SetEnableAddInfo(bool enable)
{
    std::memset(m_parameter.m_struStorageServerSwitch.byAddInfo, enable ? 1 : 0, kSlots);
}

void CServerRecordCfg::GetScheduleTemplateData(CorvaGUIToolkit::ScheduleMap& schedule)
{
    m_mapSchedule = schedule_slots::ReadWeek(m_parameter.m_struServerRecordV40);
    schedule = m_mapSchedule;
}

void CServerRecordCfg::SetScheduleTemplateData(const CorvaGUIToolkit::ScheduleMap& schedule)
{
    schedule_slots::WriteWeek(schedule, m_parameter.m_struServerRecordV40);
}

bool CServerRecordCfg::IsChanged(const std::string& serverGUID, const std::string& loadedServerGUID, bool recordOn,
                                 const CorvaGUIToolkit::ScheduleMap& schedule, int relatedHDNo, bool pictureOn,
                                 bool addInfoOn) const
{
    if (serverGUID != loadedServerGUID)
        return true;
    if (m_strServerGUID.empty())
        return false;
    if (recordOn != m_bEnableRecord || pictureOn != m_bEnablePicture || addInfoOn != m_bEnableAddInfo ||
        !schedule_slots::SameSchedule(schedule, m_mapSchedule) || relatedHDNo != m_nLoadedHDNo) {
        return true;
    }
    return m_bAdvanceChanged;
}

bool CServerRecordCfg::WriteGroup(int loginID, int group)
{
    if (m_parameter.SetStorageServerParameter(loginID, group))
        return true;
    m_strLastError = LastDeviceErrorText();
    return false;
}

// Takes the channel off the server whose list the cache holds and writes its
// group back; a failed write puts the group back as the server has it.
bool CServerRecordCfg::TakeOffServer(const std::string& guid, int channel)
{
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(guid);
    if (!server)
        return false;
    int group = 0;
    int slot = 0;
    if (!m_parameter.ServerChannelPlace(channel, group, slot) || group >= m_parameter.m_vecIPParaCfgV40.size())
        return true;
    const tagNVX_IPPARACFG_V40 before = m_parameter.m_vecIPParaCfgV40[group];
    if (!RemoveStorageServerChannel(channel))
        return true;
    if (WriteGroup(server->UserID, group))
        return true;
    m_parameter.m_vecIPParaCfgV40[group] = before;
    return false;
}

void CServerRecordCfg::ApplyAdvanceParam()
{
    if (!m_bAdvanceChanged)
        return;
    m_advanceParam.Into(m_parameter.m_struServerRecordV40);
}

void CServerRecordCfg::MarkRecordStatus(int channel)
{
    int group = 0;
    int slot = 0;
    if (!m_parameter.ServerChannelPlace(channel, group, slot))
        return;
    NVX_CHAN_RECORD_STATUS& status = m_parameter.m_struChanGroupRecordStatus.struChanStatus[slot];
    status.byValid = 1;
    status.iRelatedHD = m_nRelatedHDNo;
    if (status.wChannel == 0)
        status.wChannel = static_cast<std::uint16_t>(channel);
}

void CServerRecordCfg::SaveCVRRelatedHDNo(int channel)
{
    MarkRecordStatus(channel);
}

bool CServerRecordCfg::WriteChannelRecord(const corvane::AbstractMarbDeviceStruct& server, int channel)
{
    const bool cvr = server.DeviceType == kCVR;
    if (cvr)
        MarkRecordStatus(channel);
    if (!m_parameter.SetServerChannelRecordParemeter(server.UserID, channel, cvr) ||
        (server.DeviceType == kPCServer && !m_parameter.SetServerChannelSwitchParameter(server.UserID, channel))) {
        m_strLastError = LastDeviceErrorText();
        return false;
    }
    return true;
}

bool CServerRecordCfg::SaveParameter(const std::string& serverGUID, const CameraParameterStruct& camera)
{
    if (!m_strServerGUID.empty() && m_strServerGUID != serverGUID) {
        if (!TakeOffServer(m_strServerGUID, m_nServerChannelNo))
            return false;
    }
    if (serverGUID.empty()) {
        m_strServerGUID.clear();
        return true;
    }
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(serverGUID);
    if (!server)
        return false;
    if (serverGUID != m_strServerGUID)
        ReadServer(*server);
    const QVector<tagNVX_IPPARACFG_V40> before = m_parameter.m_vecIPParaCfgV40;
    int channel = -1;
    int group = 0;
    int slot = 0;
    if (MatchServerChannelNo(camera, channel)) {
        m_nServerChannelNo = channel;
        if (IsCameraInfoChanged(camera) && SetChannelToStorageServer(camera, channel) &&
            m_parameter.ServerChannelPlace(channel, group, slot) && !WriteGroup(server->UserID, group)) {
            m_parameter.m_vecIPParaCfgV40 = before;
            return false;
        }
    } else {
        // A full server is refused before anything is written to it.
        if (CheckStorageServerMaxChannels(server->DeviceType)) {
            m_strLastError = DeviceErrorText(kServerFull);
            return false;
        }
        if (!AddChannelToStorageServer(camera, channel))
            return false;
        m_nServerChannelNo = channel;
        m_parameter.ServerChannelPlace(channel, group, slot);
        if (!WriteGroup(server->UserID, group)) {
            m_parameter.m_vecIPParaCfgV40 = before;
            return false;
        }
    }
    const NVX_RECORD_V40 record = m_parameter.m_struServerRecordV40;
    ApplyAdvanceParam();
    if (!WriteChannelRecord(*server, m_nServerChannelNo)) {
        m_parameter.m_struServerRecordV40 = record;
        return false;
    }
    m_strServerGUID = serverGUID;
    UpdateUIData();
    return true;
}

bool CServerRecordCfg::CopyParameter(const QList<CameraParameterStruct>& cameras, const std::string& serverGUID)
{
    if (cameras.isEmpty())
        return true;
    ApplyAdvanceParam();
    const QVector<tagNVX_IPPARACFG_V40> kept = m_parameter.m_vecIPParaCfgV40;
    const bool keptCVR = m_parameter.m_bIsCVR;
    const bool kept256 = m_parameter.m_bIs256NVR;
    const int keptGroups = m_parameter.m_nGroupCount;
    const int keptChannels = m_parameter.m_nChannelCount;
    QList<CameraParameterStruct> sorted = cameras;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CameraParameterStruct& a, const CameraParameterStruct& b) {
        return a.strStorageServerGUID < b.strStorageServerGUID;
    });
    QString result;
    // Off their former servers, each server read once and its changed groups written once.
    std::map<std::string, std::vector<const CameraParameterStruct*>> former;
    for (const CameraParameterStruct& camera : sorted) {
        if (!camera.strStorageServerGUID.empty() && camera.strStorageServerGUID != serverGUID)
            former[camera.strStorageServerGUID].push_back(&camera);
    }
    for (const auto& [guid, leaving] : former) {
        const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(guid);
        if (!server)
            continue;
        if (!m_parameter.GetStorageServerParameter(server->UserID, server->DeviceType))
            result = LastDeviceErrorText();
        std::set<int> changed;
        for (const CameraParameterStruct* camera : leaving) {
            int channel = -1;
            int group = 0;
            int slot = 0;
            if (MatchServerChannelNo(*camera, channel) && RemoveStorageServerChannel(channel) &&
                m_parameter.ServerChannelPlace(channel, group, slot)) {
                changed.insert(group);
            }
        }
        for (const int group : changed) {
            if (!m_parameter.SetStorageServerParameter(leaving.front()->nStorageServerLoginID, group)) {
                m_strLastError = LastDeviceErrorText();
                return false;
            }
        }
    }
    if (serverGUID.empty())
        return true;
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(serverGUID);
    if (!server)
        return false;
    m_parameter.m_vecIPParaCfgV40 = kept;
    m_parameter.m_bIsCVR = keptCVR;
    m_parameter.m_bIs256NVR = kept256;
    m_parameter.m_nGroupCount = keptGroups;
    m_parameter.m_nChannelCount = keptChannels;
    std::vector<std::pair<const CameraParameterStruct*, int>> placed;
    // The cameras the server takes no channel for, each with its reason.
    QStringList refused;
    std::set<int> changed;
    for (const CameraParameterStruct& camera : sorted) {
        int channel = -1;
        int group = 0;
        int slot = 0;
        const QString name = CorvaGUIToolkit::ConvertToUnicode(camera.camera.CameraName);
        if (MatchServerChannelNo(camera, channel)) {
            placed.emplace_back(&camera, channel);
        } else if (CheckStorageServerMaxChannels(server->DeviceType)) {
            refused.append(name + QStringLiteral(": ") + DeviceErrorText(kServerFull));
        } else if (AddChannelToStorageServer(camera, channel) && m_parameter.ServerChannelPlace(channel, group, slot)) {
            placed.emplace_back(&camera, channel);
            changed.insert(group);
        } else {
            refused.append(name + QStringLiteral(": ") + m_strLastError);
        }
    }
    for (const int group : changed) {
        if (!WriteGroup(server->UserID, group)) {
            m_parameter.m_vecIPParaCfgV40 = kept;
            return false;
        }
    }
    for (const auto& [camera, channel] : placed) {
        if (!WriteChannelRecord(*server, channel)) {
            result += QStringLiteral("\n") + CorvaGUIToolkit::ConvertToUnicode(camera->camera.CameraName) +
                      QStringLiteral(": ") + m_strLastError;
        }
    }
    for (const QString& refusal : refused)
        result += QStringLiteral("\n") + refusal;
    m_strLastError = result;
    return result.isEmpty();
}

void CServerRecordCfg::AdvanceParamCfg(QWidget* parent)
{
    CAdvancedRecordCfg dialog(parent, true);
    dialog.m_recordParam = m_advanceParam;
    ParamShowOption option;
    option.bIsStornix = false;
    const Featrix::BasicCapability& basic = m_parameter.m_basicCapability;
    option.bSupportRedundancy = basic.bRecordBlock ? basic.bRecordRedundancy : true;
    if (IsCVR(m_strServerGUID)) {
        dialog.SetChannelInputAbilityCVR(m_parameter.m_channelInputAbilityCVR);
        const Featrix::ChannelInputAbility& input = m_parameter.m_channelInputAbilityCVR;
        option.bEnableStreamType = input.bValid && input.bStreamType;
    }
    dialog.ShowAdvancedInfo(option);
    if (dialog.exec() != 1)
        return;
    m_bAdvanceChanged = dialog.m_recordParam != m_advanceParam;
    m_advanceParam = dialog.m_recordParam;
}

QList<int> CServerRecordCfg::GetCVRHDNoList(const std::string& serverGUID) const
{
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(serverGUID);
    if (!server || server->DeviceType != kCVR || server->UserID == -1)
        return {};
    if (!m_parameter.GetCVRRelatedHD(server->UserID)) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(
            LastDeviceErrorText(), QString(), QString(), m_pParent);
        return {};
    }
    // The count is the server's answer: no more than the record holds.
    const NVX_HDCFG& disks = m_parameter.m_struHDCfg;
    const std::uint32_t count = std::min<std::uint32_t>(disks.dwHDCount, NVX_MAX_DISKNUM_V30);
    QList<int> numbers;
    for (std::uint32_t i = 0; i < count; ++i)
        numbers.append(disks.struHDInfo[i].iHDNo);
    return numbers;
}

int CServerRecordCfg::GetCVRRelatedHDNo()
{
    m_nLoadedHDNo = -1;
    int group = 0;
    int slot = 0;
    if (!IsCVR(m_strServerGUID) || !m_parameter.ServerChannelPlace(m_nServerChannelNo, group, slot))
        return -1;
    m_nLoadedHDNo = m_parameter.m_struChanGroupRecordStatus.struChanStatus[slot].iRelatedHD;
    return m_nLoadedHDNo;
}

bool CServerRecordCfg::IsCVR(const std::string& guid) const
{
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(guid);
    return server && server->DeviceType == kCVR;
}

bool CServerRecordCfg::Is256NVR(const std::string& guid) const
{
    const std::optional<corvane::AbstractMarbDeviceStruct> server = Server(guid);
    return server && server->DeviceType == k256NVR;
}

bool CServerRecordCfg::GetQuotaCfg(int loginID, tagNVX_DISK_QUOTA_CFG* quota)
{
    return m_parameter.GetServerQuota(loginID, quota);
}

void CServerRecordCfg::UpdateUIData()
{
    m_bAdvanceChanged = false;
    IsEnableRecord();
    IsEnablePicture();
    IsEnableAddInfo();
    m_mapSchedule = schedule_slots::ReadWeek(m_parameter.m_struServerRecordV40);
    GetCVRRelatedHDNo();
}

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
