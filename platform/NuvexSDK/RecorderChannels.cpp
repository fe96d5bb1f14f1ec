#include "NuvexSDK/RecorderChannels.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "InterProcessComm/CommunicationInfo.h"
#include "NuvexSDK/RecorderRecords.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

namespace nvx::details {

namespace {

using Table = tagNVX_IPPARACFG_V40;

std::unique_ptr<Table> TableOf(const std::vector<std::uint8_t>& bytes)
{
    auto table = std::make_unique<Table>();
    std::memcpy(table.get(), bytes.data(), sizeof(Table));
    return table;
}

// Whether the recorder draws a stream into the slot.
bool InUse(const NVX_STREAM_MODE_ENTRY& slot)
{
    switch (slot.streamType) {
    case NVX_STREAM_DIRECT:
        return slot.deviceIDLow != 0;
    case NVX_STREAM_IPSERVER:
    case NVX_STREAM_DDNS:
        return slot.enable != 0;
    default:
        return true;
    }
}

// Whether the slot, or the device entry a direct slot draws from, changed.
bool Changed(const Table& before, const Table& after, int slot)
{
    const NVX_STREAM_MODE_ENTRY& now = after.streams[slot];
    if (std::memcmp(&before.streams[slot], &now, sizeof now) != 0)
        return true;
    const int number = now.deviceIDLow;
    return now.streamType == NVX_STREAM_DIRECT && number >= 1 && number <= NVX_IP_CHANNELS_PER_GROUP &&
           std::memcmp(&before.devices[number - 1], &after.devices[number - 1], sizeof(NVX_IPDEVICE_ENTRY)) != 0;
}

// The name the recorder gives the channel: its picture configuration's, else a numbered one.
std::string ChannelName(const simsite::DeviceInfo& device, int channelNo)
{
    const std::optional<std::vector<std::uint8_t>> picture =
        simsite::CSite::Instance()->Config().Read(device, NVX_GET_PICCFG_V30, channelNo);
    if (picture) {
        const char* name = reinterpret_cast<const char*>(picture->data()) + offsetof(NVX_PICCFG_V30, channelName);
        const std::string text(name, strnlen(name, sizeof(NVX_PICCFG_V30::channelName)));
        if (!text.empty())
            return text;
    }
    char numbered[32];
    std::snprintf(numbered, sizeof numbered, "IPCamera %02d", channelNo);
    return numbered;
}

void TellChannel(int channelNo, int state, std::string name)
{
    InterProcessComm::CCommunicationInfo info;
    info.kind = InterProcessComm::InfoKind::ChanChange;
    info.chanChange = {channelNo, state, std::move(name)};
    InterProcessComm::Deliver(info);
}

void TellChanges(const simsite::DeviceInfo& device, const Table& before, const Table& after)
{
    for (int slot = 0; slot < NVX_IP_CHANNELS_PER_GROUP; ++slot) {
        const int channelNo = static_cast<int>(after.firstIPChannel) + slot;
        const bool used = InUse(after.streams[slot]);
        if (InUse(before.streams[slot]) && !used)
            TellChannel(channelNo, InterProcessComm::kChannelDeleted, ChannelName(device, channelNo));
        else if (used && Changed(before, after, slot))
            TellChannel(channelNo, InterProcessComm::kChannelSet, ChannelName(device, channelNo));
    }
    InterProcessComm::CCommunicationInfo applied;
    applied.kind = InterProcessComm::InfoKind::SetIPCParaSucc;
    InterProcessComm::Deliver(applied);
}

}  // namespace

bool WriteIPChannels(int loginID, const std::string& device, int group, std::vector<std::uint8_t> bytes)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    const std::optional<simsite::DeviceInfo> described = site.FindDevice(loginID);
    const bool tells = described && described->deviceType == NVX_DEVICE_TYPE_PC_RECORDER && group == 0;
    const std::optional<std::vector<std::uint8_t>> before =
        tells ? site.Config().Read(*described, NVX_GET_IPPARACFG_V40, group) : std::nullopt;
    const std::unique_ptr<Table> after = tells ? TableOf(bytes) : nullptr;
    if (!WriteBlock(device, NVX_GET_IPPARACFG_V40, group, 0, std::move(bytes)))
        return false;
    if (before && after)
        TellChanges(*described, *TableOf(*before), *after);
    return true;
}

}  // namespace nvx::details
