#include "ui/Stornix/ChannelModify.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "NuvexSDK/RecorderRecords.h"
#include "ui/Stornix/RecordParts.h"
#include "ui/Stornix/RecordText.h"

namespace StornixTable {

namespace {

constexpr int kSlots = NVX_IP_CHANNELS_PER_GROUP;
constexpr std::uint16_t kIPServerPort = 7071;
constexpr std::uint16_t kDynrelPort = 80;

// The field takes at most its width of the text; no NUL when the text fills it.
template <std::size_t N>
void PutField(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

template <std::size_t N>
std::uint16_t PutCounted(char (&field)[N], const std::string& text)
{
    PutField(field, text);
    return static_cast<std::uint16_t>(strnlen(field, N));
}

bool IsIpAddress(const std::string& text)
{
    const QString address = CorvaGUIToolkit::ConvertToUnicode(text);
    return CorvaGUIToolkit::ParseIp4(address) || CorvaGUIToolkit::ParseIpv6(address);
}

void LoadDirect(const tagNVX_IPPARACFG_V40& config, const NVX_STREAM_MODE_ENTRY& slot, LoadedChannel& loaded)
{
    loaded.channel = slot.channel;
    const NVX_IPDEVICE_ENTRY* entry = EntryOf(config, slot);
    if (!entry)
        return;
    const std::string ipv4 = FieldText(entry->ipv4);
    loaded.address = !ipv4.empty() && ipv4 != "0.0.0.0" ? ipv4 : FieldText(entry->ipv6);
    loaded.port = entry->port;
    loaded.userName = FieldText(entry->userName);
    loaded.password = FieldText(entry->password);
    loaded.domain = FieldText(entry->domain);
}

// Another slot than the edited one that satisfies the test.
template <class Test>
bool OtherSlot(const tagNVX_IPPARACFG_V40& config, int edited, Test test)
{
    for (int i = 0; i < kSlots; ++i) {
        if (i != edited && test(config.streams[i]))
            return true;
    }
    return false;
}

bool UsesDevice(const NVX_STREAM_MODE_ENTRY& slot, int deviceNumber)
{
    return slot.streamType == NVX_STREAM_DIRECT && slot.deviceIDLow == deviceNumber;
}

}  // namespace

bool IsChannelChanged(const LoadedChannel& loaded, const ChannelEdit& edit)
{
    const bool addressChanged =
        IsIpAddress(edit.address) ? edit.address != loaded.address : edit.address != loaded.domain;
    return addressChanged || edit.port != loaded.port || edit.userName != loaded.userName ||
           edit.password != loaded.password || edit.channel != loaded.channel ||
           (edit.identifier != loaded.deviceName && edit.identifier != loaded.serialNumber);
}

namespace {

bool IsSameServerDevice(const LoadedChannel& loaded, const ChannelEdit& edit)
{
    const bool sameIdentifier = edit.identifier == loaded.deviceName ||
                                (edit.streamType == NVX_STREAM_IPSERVER && edit.bySerial &&
                                 edit.identifier == loaded.serialNumber);
    return edit.address == loaded.address && edit.port == loaded.port && edit.channel == loaded.channel &&
           sameIdentifier;
}

bool HoldsServerChannel(const NVX_STREAM_MODE_ENTRY& slot, const ChannelEdit& edit)
{
    if (slot.streamType != edit.streamType)
        return false;
    if (edit.streamType == NVX_STREAM_DDNS) {
        const auto part = ReadPart<NVX_DDNS_STREAM>(slot);
        return FieldText(part.serverAddress) == edit.address && part.serverPort == kDynrelPort &&
               FieldText(part.deviceDomain) == edit.identifier && part.channel == edit.channel;
    }
    const auto part = ReadPart<NVX_IPSERVER_STREAM>(slot);
    const std::string server(part.serverAddress, strnlen(part.serverAddress, 16));
    const std::string identifier = edit.bySerial ? FieldText(part.serialNumber) : FieldText(part.deviceName);
    return server == edit.address && part.serverPort == kIPServerPort && identifier == edit.identifier &&
           part.channel == edit.channel;
}

template <class Part>
void PutAccount(Part& part, const ChannelEdit& edit)
{
    PutField(part.userName, edit.userName);
    PutField(part.password, edit.password);
}

void FillServerPart(NVX_STREAM_MODE_ENTRY& slot, const ChannelEdit& edit)
{
    if (edit.streamType == NVX_STREAM_DDNS) {
        auto part = ReadPart<NVX_DDNS_STREAM>(slot);
        PutField(part.serverAddress, edit.address);
        part.serverPort = kDynrelPort;
        part.domainLength = PutCounted(part.deviceDomain, edit.identifier);
        PutField(part.serialNumber, std::string());
        part.serialLength = 0;
        PutAccount(part, edit);
        part.channel = static_cast<std::uint8_t>(edit.channel);
        WritePart(slot, part);
        return;
    }
    auto part = ReadPart<NVX_IPSERVER_STREAM>(slot);
    std::memset(part.serverAddress, 0, 16);
    std::memcpy(part.serverAddress, edit.address.data(), std::min<std::size_t>(edit.address.size(), 16));
    part.serverPort = kIPServerPort;
    part.serialLength = PutCounted(part.serialNumber, edit.bySerial ? edit.identifier : std::string());
    part.deviceNameLength = PutCounted(part.deviceName, edit.bySerial ? std::string() : edit.identifier);
    PutAccount(part, edit);
    part.channel = static_cast<std::uint8_t>(edit.channel);
    WritePart(slot, part);
}

void SetServerKind(NVX_STREAM_MODE_ENTRY& slot, int streamType)
{
    slot.streamType = static_cast<std::uint8_t>(streamType);
    slot.enable = 1;  // both server parts keep their enable byte at 4
}

ModifyOutcome ModifyServer(tagNVX_IPPARACFG_V40& config, int slot, NVX_STREAM_MODE_ENTRY& copy,
                           const LoadedChannel& loaded, const ChannelEdit& edit)
{
    SetServerKind(copy, edit.streamType);
    if (IsSameServerDevice(loaded, edit)) {
        if (edit.userName == loaded.userName && edit.password == loaded.password)
            return ModifyOutcome::SameDevice;
        if (edit.streamType == NVX_STREAM_DDNS) {
            auto part = ReadPart<NVX_DDNS_STREAM>(copy);
            PutAccount(part, edit);
            WritePart(copy, part);
        } else {
            auto part = ReadPart<NVX_IPSERVER_STREAM>(copy);
            PutAccount(part, edit);
            WritePart(copy, part);
        }
        config.streams[slot] = copy;
        return ModifyOutcome::Rewritten;
    }
    if (OtherSlot(config, slot, [&](const NVX_STREAM_MODE_ENTRY& s) { return HoldsServerChannel(s, edit); }))
        return ModifyOutcome::Duplicate;
    const int deviceNumber = config.streams[slot].deviceIDLow;
    if (loaded.streamType == NVX_STREAM_DIRECT && deviceNumber >= 1 && deviceNumber <= kSlots &&
        !OtherSlot(config, slot, [&](const NVX_STREAM_MODE_ENTRY& s) { return UsesDevice(s, deviceNumber); })) {
        std::memset(&config.devices[deviceNumber - 1], 0, sizeof(NVX_IPDEVICE_ENTRY));
    }
    FillServerPart(copy, edit);
    config.streams[slot] = copy;
    return ModifyOutcome::Rewritten;
}

bool HoldsAddress(const NVX_IPDEVICE_ENTRY& entry, const ChannelEdit& edit, bool ipAddress)
{
    if (entry.port != edit.port)
        return false;
    if (ipAddress)
        return FieldText(entry.ipv4) == edit.address || FieldText(entry.ipv6) == edit.address;
    return FieldText(entry.domain) == edit.address;
}

void FillEntry(NVX_IPDEVICE_ENTRY& entry, const ChannelEdit& edit)
{
    entry.enable = 1;
    entry.protocol = 0;
    entry.byte2 = 0;
    PutField(entry.userName, edit.userName);
    PutField(entry.password, edit.password);
    const QString address = CorvaGUIToolkit::ConvertToUnicode(edit.address);
    if (CorvaGUIToolkit::ParseIp4(address)) {
        PutField(entry.domain, std::string());
        PutField(entry.ipv4, edit.address);
    } else if (CorvaGUIToolkit::ParseIpv6(address)) {
        PutField(entry.domain, std::string());
        PutField(entry.ipv6, edit.address);
    } else {
        PutField(entry.domain, edit.address);
        PutField(entry.ipv4, std::string());
        PutField(entry.ipv6, std::string());
    }
    entry.port = static_cast<std::uint16_t>(edit.port);
}

ModifyOutcome ModifyDirect(tagNVX_IPPARACFG_V40& config, int slot, NVX_STREAM_MODE_ENTRY& copy,
                           const ChannelEdit& edit)
{
    const bool ipAddress = IsIpAddress(edit.address);
    std::optional<int> reuse;
    for (int i = 0; i < kSlots; ++i) {
        const NVX_IPDEVICE_ENTRY& entry = config.devices[i];
        if (!HoldsAddress(entry, edit, ipAddress))
            continue;
        if (OtherSlot(config, slot, [&](const NVX_STREAM_MODE_ENTRY& s) {
                return UsesDevice(s, i + 1) && s.channel == edit.channel;
            })) {
            return ModifyOutcome::Duplicate;
        }
        if (FieldText(entry.userName) == edit.userName && FieldText(entry.password) == edit.password)
            reuse = i;
    }
    if (!reuse) {
        const auto free = std::find_if(std::begin(config.devices), std::end(config.devices),
                                       [](const NVX_IPDEVICE_ENTRY& e) { return e.enable == 0; });
        // The slot would keep naming its old device: say so rather than report a change.
        if (free == std::end(config.devices))
            return ModifyOutcome::DeviceTableFull;
        reuse = static_cast<int>(free - std::begin(config.devices));
        FillEntry(*free, edit);
    }
    copy.streamType = NVX_STREAM_DIRECT;
    copy.deviceIDLow = static_cast<std::uint8_t>(*reuse + 1);
    copy.channel = static_cast<std::uint8_t>(edit.channel);
    config.streams[slot] = copy;
    return ModifyOutcome::Rewritten;
}

}  // namespace

LoadedChannel LoadChannel(const tagNVX_IPPARACFG_V40& config, int slot)
{
    LoadedChannel loaded;
    if (slot < 0 || slot >= kSlots)
        return loaded;
    const NVX_STREAM_MODE_ENTRY& s = config.streams[slot];
    loaded.streamType = s.streamType;
    switch (s.streamType) {
    case NVX_STREAM_DIRECT:
        LoadDirect(config, s, loaded);
        break;
    case NVX_STREAM_IPSERVER: {
        const auto part = ReadPart<NVX_IPSERVER_STREAM>(s);
        loaded.address = std::string(part.serverAddress, strnlen(part.serverAddress, 16));
        loaded.port = part.serverPort;
        loaded.userName = FieldText(part.userName);
        loaded.password = FieldText(part.password);
        loaded.deviceName = FieldText(part.deviceName);
        loaded.serialNumber = FieldText(part.serialNumber);
        loaded.channel = part.channel;
        break;
    }
    case NVX_STREAM_DDNS: {
        const auto part = ReadPart<NVX_DDNS_STREAM>(s);
        loaded.port = part.serverPort;
        loaded.userName = FieldText(part.userName);
        loaded.password = FieldText(part.password);
        loaded.domain = FieldText(part.serverAddress);
        loaded.deviceName = FieldText(part.deviceDomain);
        loaded.serialNumber = FieldText(part.serialNumber);
        loaded.channel = part.channel;
        break;
    }
    default:
        break;
    }
    return loaded;
}

ModifyOutcome ModifyChannel(tagNVX_IPPARACFG_V40& config, int slot, const LoadedChannel& loaded,
                            const ChannelEdit& edit)
{
    if (!IsChannelChanged(loaded, edit))
        return ModifyOutcome::Unchanged;
    if (slot < 0 || slot >= kSlots)
        return ModifyOutcome::Unchanged;
    NVX_STREAM_MODE_ENTRY copy = config.streams[slot];
    if (edit.streamType == NVX_STREAM_IPSERVER || edit.streamType == NVX_STREAM_DDNS)
        return ModifyServer(config, slot, copy, loaded, edit);
    return ModifyDirect(config, slot, copy, edit);
}

}  // namespace StornixTable
