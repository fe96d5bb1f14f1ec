#include "ui/Stornix/IPChannelTable.h"
#include "ui/Stornix/ChannelLists.h"
#include "ui/Stornix/RecordParts.h"
#include "ui/Stornix/RecordText.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "CorvaGUIToolkit/IpAddress.h"
#include "NuvexSDK/RecorderRecords.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace StornixTable {

namespace {

constexpr int kSlots = NVX_IP_CHANNELS_PER_GROUP;

// The first bytes of a larger, zero-padded source field: no NUL when the text fills the target.
template <std::size_t To, std::size_t From>
void CopyField(char (&to)[To], const char (&from)[From])
{
    static_assert(From >= To, "the source holds at least the target's bytes");
    std::memcpy(to, from, To);
}

// Copies the text and answers the length it has in its field.
template <std::size_t To, std::size_t From>
std::uint16_t CopyCounted(char (&to)[To], const char (&from)[From])
{
    CopyField(to, from);
    return static_cast<std::uint16_t>(strnlen(to, To));
}

// Whether the field holds the source text as a fill would have stored it.
template <std::size_t To, std::size_t From>
bool HoldsText(const char (&field)[To], const char (&source)[From])
{
    return FieldText(field) == std::string(source, strnlen(source, std::min(To, From)));
}

bool IsFree(const NVX_STREAM_MODE_ENTRY& slot)
{
    switch (slot.streamType) {
    case NVX_STREAM_DIRECT:
        return slot.deviceIDLow == 0;
    case NVX_STREAM_IPSERVER:
    case NVX_STREAM_DDNS:
        return slot.enable == 0;  // both server-based parts keep their enable byte at 4
    default:
        return false;
    }
}

bool HasDirectChannel(const tagNVX_IPPARACFG_V40& config, int deviceNumber, std::uint8_t deviceChannel)
{
    return std::any_of(std::begin(config.streams), std::end(config.streams), [&](const NVX_STREAM_MODE_ENTRY& s) {
        return s.streamType == NVX_STREAM_DIRECT && s.deviceIDLow == deviceNumber && s.channel == deviceChannel;
    });
}

// What both server-based parts take from the channel besides server and device.
template <class Part>
void FillServerFields(Part& part, const tagAddDevChannelInfo& channel)
{
    part.enable = 1;
    part.serverPort = channel.serverPort;
    part.serialLength = CopyCounted(part.serialNumber, channel.serialNumber);
    CopyField(part.userName, channel.userName);
    CopyField(part.password, channel.password);
    part.channel = static_cast<std::uint8_t>(channel.deviceChannel);
}

FillResult FillDirect(tagNVX_IPPARACFG_V40& config, NVX_STREAM_MODE_ENTRY& slot, const tagAddDevChannelInfo& channel)
{
    const auto deviceChannel = static_cast<std::uint8_t>(channel.deviceChannel);
    const auto matching = std::find_if(std::begin(config.devices), std::end(config.devices),
                                       [&](const NVX_IPDEVICE_ENTRY& e) { return DeviceEntryMatches(e, channel); });
    if (matching != std::end(config.devices) &&
        HasDirectChannel(config, static_cast<int>(matching - std::begin(config.devices)) + 1, deviceChannel)) {
        return FillResult::AlreadyPresent;
    }
    const std::optional<int> entry = FindOrTakeDeviceEntry(config, channel);
    if (!entry)
        return FillResult::NoDeviceEntry;
    slot.streamType = NVX_STREAM_DIRECT;
    slot.deviceIDLow = static_cast<std::uint8_t>(*entry + 1);
    slot.channel = deviceChannel;
    return FillResult::Filled;
}

void FillIPServer(NVX_STREAM_MODE_ENTRY& slot, const tagAddDevChannelInfo& channel)
{
    auto part = ReadPart<NVX_IPSERVER_STREAM>(slot);
    part.streamType = NVX_STREAM_IPSERVER;
    std::memcpy(part.serverAddress, channel.serverAddress, 16);  // the client keeps an IPv4 text there
    part.deviceNameLength = CopyCounted(part.deviceName, channel.deviceName);
    FillServerFields(part, channel);
    WritePart(slot, part);
}

void FillDynrel(NVX_STREAM_MODE_ENTRY& slot, const tagAddDevChannelInfo& channel)
{
    auto part = ReadPart<NVX_DDNS_STREAM>(slot);
    part.streamType = NVX_STREAM_DDNS;
    CopyField(part.serverAddress, channel.serverAddress);
    part.domainLength = CopyCounted(part.deviceDomain, channel.deviceName);
    FillServerFields(part, channel);
    WritePart(slot, part);
}

tagAddedChannInfo AddedRecord(const tagAddDevChannelInfo& channel, int slot)
{
    tagAddedChannInfo added;
    std::memcpy(added.address, channel.address, sizeof added.address - 1);
    added.port = channel.port;
    added.deviceChannel = channel.deviceChannel;
    added.slotNumber = slot + 1;
    return added;
}

bool SameServerChannel(const tagAddDevChannelInfo& channel, std::uint16_t serverPort, std::uint8_t deviceChannel)
{
    return serverPort == channel.serverPort && deviceChannel == static_cast<std::uint8_t>(channel.deviceChannel);
}

bool HoldsChannel(const tagNVX_IPPARACFG_V40& config, const NVX_STREAM_MODE_ENTRY& slot,
                  const tagAddDevChannelInfo& channel)
{
    switch (channel.addMode) {
    case kAddModeDirect: {
        const NVX_IPDEVICE_ENTRY* entry = EntryOf(config, slot);
        const std::string address = FieldText(channel.address);
        return slot.streamType == NVX_STREAM_DIRECT && entry && slot.channel == channel.deviceChannel &&
               entry->port == channel.port &&
               (address == FieldText(entry->ipv4) || address == FieldText(entry->ipv6) ||
                address == FieldText(entry->domain));
    }
    case kAddModeIPServer: {
        const auto part = ReadPart<NVX_IPSERVER_STREAM>(slot);
        return part.streamType == NVX_STREAM_IPSERVER &&
               std::string(part.serverAddress, strnlen(part.serverAddress, 16)) ==
                   std::string(channel.serverAddress, strnlen(channel.serverAddress, 16)) &&
               HoldsText(part.deviceName, channel.deviceName) && HoldsText(part.serialNumber, channel.serialNumber) &&
               SameServerChannel(channel, part.serverPort, part.channel);
    }
    case kAddModeDynrel: {
        const auto part = ReadPart<NVX_DDNS_STREAM>(slot);
        return part.streamType == NVX_STREAM_DDNS && HoldsText(part.serverAddress, channel.serverAddress) &&
               HoldsText(part.deviceDomain, channel.deviceName) &&
               SameServerChannel(channel, part.serverPort, part.channel);
    }
    default:
        return false;
    }
}

void ZeroPart(NVX_STREAM_MODE_ENTRY& slot, std::size_t size)
{
    slot.streamType = NVX_STREAM_DIRECT;
    std::memset(reinterpret_cast<std::uint8_t*>(&slot) + NVX_STREAM_PART_OFFSET, 0, size);
}

}  // namespace

int RecorderLogin(const std::vector<corvane::AbstractMarbDeviceStruct>& devices)
{
    return devices.empty() ? -1 : devices.front().UserID;
}

int RecorderLogin(corvane::IAbstractMarbDeviceManager* manager)
{
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (manager)
        manager->GetAllAbstractDeviceStructs(devices);
    return RecorderLogin(devices);
}

int RecorderLogin()
{
    return RecorderLogin(corvane::CInterfaceSet::Instance()->GetIAbstractMarbDeviceManager());
}

bool IsRecorderEdition()
{
    corvane::IAbstractMarbDeviceManager* manager = corvane::CInterfaceSet::Instance()->GetIAbstractMarbDeviceManager();
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (manager)
        manager->GetAllAbstractDeviceStructs(devices);
    return !devices.empty() && devices.front().DeviceType == NVX_DEVICE_TYPE_PC_RECORDER;
}

std::unique_ptr<tagNVX_IPPARACFG_V40> ReadTable(int login)
{
    if (login < 0)
        return nullptr;
    auto table = std::make_unique<tagNVX_IPPARACFG_V40>();
    std::memset(table.get(), 0, sizeof(tagNVX_IPPARACFG_V40));
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(login, NVX_GET_IPPARACFG_V40, 0, table.get(), sizeof(tagNVX_IPPARACFG_V40), &returned))
        return nullptr;
    return table;
}

std::optional<int> FindFreeSlot(const tagNVX_IPPARACFG_V40& config)
{
    const auto free = std::find_if(std::begin(config.streams), std::end(config.streams), IsFree);
    if (free == std::end(config.streams))
        return std::nullopt;
    return static_cast<int>(free - std::begin(config.streams));
}

bool IsSlotFree(const tagNVX_IPPARACFG_V40& config, int slot)
{
    return slot >= 0 && slot < kSlots && IsFree(config.streams[slot]);
}

bool DeviceEntryMatches(const NVX_IPDEVICE_ENTRY& entry, const tagAddDevChannelInfo& channel)
{
    if (entry.port != channel.port || !HoldsText(entry.userName, channel.userName) ||
        !HoldsText(entry.password, channel.password)) {
        return false;
    }
    const std::string address = FieldText(channel.address);
    return address == FieldText(entry.ipv4) || address == FieldText(entry.ipv6) || address == FieldText(entry.domain);
}

void FillDeviceEntry(NVX_IPDEVICE_ENTRY& entry, const tagAddDevChannelInfo& channel)
{
    entry.enable = 1;
    entry.protocol = 0;
    entry.byte2 = 0;
    CopyField(entry.userName, channel.userName);
    CopyField(entry.password, channel.password);
    std::memset(entry.domain, 0, sizeof entry.domain + sizeof entry.ipv4 + sizeof entry.ipv6);
    const QString address = QString::fromLatin1(channel.address, static_cast<int>(strnlen(channel.address, 129)));
    if (CorvaGUIToolkit::ParseIpv6(address))
        CopyField(entry.ipv6, channel.address);
    else if (CorvaGUIToolkit::ParseIp4(address))
        CopyField(entry.ipv4, channel.address);
    else
        CopyField(entry.domain, channel.address);
    entry.port = channel.port;
}

std::optional<int> FindOrTakeDeviceEntry(tagNVX_IPPARACFG_V40& config, const tagAddDevChannelInfo& channel)
{
    std::optional<int> free;
    for (int i = 0; i < kSlots; ++i) {
        if (DeviceEntryMatches(config.devices[i], channel)) {
            // A disabled entry counts as free: used as it was, the next device
            // added would take it over, and this channel with it.
            if (config.devices[i].enable == 0)
                FillDeviceEntry(config.devices[i], channel);
            return i;
        }
        if (!free && config.devices[i].enable == 0)
            free = i;
    }
    if (free)
        FillDeviceEntry(config.devices[*free], channel);
    return free;
}

FillResult FillSlot(tagNVX_IPPARACFG_V40& config, int slot, const tagAddDevChannelInfo& channel)
{
    if (slot < 0 || slot >= kSlots)
        return FillResult::UnknownMode;
    NVX_STREAM_MODE_ENTRY& target = config.streams[slot];
    switch (channel.addMode) {
    case kAddModeDirect:
        return FillDirect(config, target, channel);
    case kAddModeIPServer:
        FillIPServer(target, channel);
        return FillResult::Filled;
    case kAddModeDynrel:
        FillDynrel(target, channel);
        return FillResult::Filled;
    default:
        return FillResult::UnknownMode;
    }
}

void ClearSlot(tagNVX_IPPARACFG_V40& config, int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    NVX_STREAM_MODE_ENTRY& target = config.streams[slot];
    switch (target.streamType) {
    case NVX_STREAM_DDNS:
        ZeroPart(target, NVX_DDNS_PART_SIZE);
        return;
    case NVX_STREAM_IPSERVER:
        ZeroPart(target, NVX_IPSERVER_PART_SIZE);
        return;
    case NVX_STREAM_DIRECT: {
        const int number = target.deviceIDLow;
        const bool shared =
            std::any_of(std::begin(config.streams), std::end(config.streams), [&](const NVX_STREAM_MODE_ENTRY& s) {
                return s.streamType == NVX_STREAM_DIRECT && s.deviceIDLow == number && s.channel != target.channel;
            });
        if (EntryOf(config, target) && !shared)
            std::memset(&config.devices[number - 1], 0, sizeof(NVX_IPDEVICE_ENTRY));
        ZeroPart(target, NVX_DIRECT_PART_SIZE);
        return;
    }
    default:
        return;
    }
}

bool IsInRecorder(const tagNVX_IPPARACFG_V40& config, const std::string& address, std::uint16_t port,
                  int deviceChannel, bool requireAddress)
{
    const auto same = [&](const std::string& text) { return (!requireAddress || !text.empty()) && text == address; };
    return std::any_of(std::begin(config.streams), std::end(config.streams), [&](const NVX_STREAM_MODE_ENTRY& s) {
        const NVX_IPDEVICE_ENTRY* entry = EntryOf(config, s);
        return s.streamType == NVX_STREAM_DIRECT && s.channel == deviceChannel && entry && entry->port == port &&
               (same(FieldText(entry->ipv4)) || same(FieldText(entry->ipv6)));
    });
}

bool HasAdded(const tagNVX_IPPARACFG_V40& config, const tagAddDevChannelInfo& channel)
{
    return std::any_of(std::begin(config.streams), std::end(config.streams),
                       [&](const NVX_STREAM_MODE_ENTRY& slot) { return HoldsChannel(config, slot, channel); });
}

AddResult AddChannels(tagNVX_IPPARACFG_V40& config, const std::vector<tagAddDevChannelInfo>& channels)
{
    AddResult result;
    for (; result.firstUnplaced < channels.size(); ++result.firstUnplaced) {
        const tagAddDevChannelInfo& channel = channels[result.firstUnplaced];
        const std::optional<int> slot = FindFreeSlot(config);
        if (!slot)
            return result;
        if (FillSlot(config, *slot, channel) == FillResult::Filled)
            result.added.push_back(AddedRecord(channel, *slot));
    }
    return result;
}

std::vector<DeviceChannel> DeviceChannels(const tagNVX_IPPARACFG_V40* table, int channelCount, int firstChannel)
{
    std::vector<DeviceChannel> channels;
    if (table) {
        for (const RemoteChannel& c : ExistingChannels(*table))
            channels.push_back({firstChannel + c.index, c.online});
        return channels;
    }
    // A device's count is outside input: the recorder takes 64 channels at most.
    for (int i = 0; i < std::clamp(channelCount, 0, kSlots); ++i)
        channels.push_back({firstChannel + i, true});
    return channels;
}

std::vector<RemoteChannel> ExistingChannels(const tagNVX_IPPARACFG_V40& config)
{
    std::vector<RemoteChannel> channels;
    const long long first = config.firstIPChannel;
    for (int i = 0; i < kSlots; ++i) {
        if (i < first - 1) {
            if (config.analogEnable[i] != 0)
                channels.push_back({i, true, true});
            continue;
        }
        const long long slot = i + 1 - first;
        if (slot < 0 || slot >= kSlots)
            continue;
        const NVX_STREAM_MODE_ENTRY& s = config.streams[slot];
        if (s.streamType != NVX_STREAM_DIRECT)
            channels.push_back({i, false, true});
        else if (s.deviceIDLow != 0)
            channels.push_back({i, false, s.enable != 0});
    }
    return channels;
}

void RegisterChannelLists()
{
    qRegisterMetaType<QList<tagAddDevChannelInfo>>("QList<ADD_DEV_CHANNEL_INFO>");
    RegisterAddedChannInfoList();
}

}  // namespace StornixTable
