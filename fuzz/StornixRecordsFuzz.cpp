// What a recorder reports of its disks and IP channels, as the disk and
// channel management pages read it through the simulated site. The input's
// first byte chooses the record:
//   even  the rest is the hard-disk record (command 1054, zero-padded), read
//         by the disk worker and turned into the page's rows;
//   odd   the next byte counts (modulo 9) the channels the operator adds,
//         each a few bytes and texts, and the rest is IP channel group 0
//         (command 1062, zero-padded). The group is loaded with the channel
//         names, the channels are added to it and every slot is freed again.
// A Dynrel server given by name would be looked up in the DNS: the target
// keeps such names empty.

#include <set>
#include <vector>

#include <QObject>

#include "FuzzSupport.h"
#include "KPX/Network.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RecorderRecords.h"
#include "SimulatedSite/Site.h"
#include "ui/Stornix/AddDevChannelInfo.h"
#include "ui/Stornix/ChannelRows.h"
#include "ui/Stornix/DiskList.h"
#include "ui/Stornix/DiskWorker.h"
#include "ui/Stornix/IPChannelTable.h"

namespace {

constexpr int kLogin = 21;
constexpr char kGuid[] = "fuzz-stornix";

simsite::DeviceInfo Recorder()
{
    simsite::DeviceInfo recorder{kGuid, "Fuzz recorder", "192.0.2.21", 8000, 8};
    recorder.deviceType = NVX_DEVICE_TYPE_PC_RECORDER;
    return recorder;
}

void CheckDisks(const std::vector<std::uint8_t>& bytes)
{
    if (!simsite::CSite::Instance()->Config().Write(kGuid, simsite::kHardDiskBlock, -1, bytes))
        corvane_fuzz::Fail(QStringLiteral("the site took no disk record"));
    Corvane::CDiskWorker worker(kLogin, std::chrono::milliseconds(0));
    NVX_HDCFG record{};
    bool read = false;
    QObject::connect(&worker, &Corvane::CDiskWorker::SignalDisks, [&](const NVX_HDCFG& disks, int result, bool) {
        record = disks;
        read = result == 0;
    });
    worker.ReadDisks(false);
    if (!read)
        return;
    const std::vector<StornixDisks::DiskRow> rows = StornixDisks::DiskRows(record);
    if (rows.size() != std::min<std::size_t>(record.dwHDCount, NVX_MAX_DISKNUM_V30))
        corvane_fuzz::Fail(QStringLiteral("%1 disk rows of a count of %2").arg(rows.size()).arg(record.dwHDCount));
    // A ticked row of a disk numbered from 0 gives its own number back to the format.
    for (const StornixDisks::DiskRow& row : rows) {
        const std::vector<int> chosen = StornixDisks::ChosenDisks({StornixDisks::NumberText(row.number)});
        if (row.number >= 0 && chosen != std::vector<int>{row.number})
            corvane_fuzz::Fail(QStringLiteral("disk %1 is not chosen back from its row").arg(row.number));
    }
}

// Dynrel slots keep their server only when it is an address already.
void KeepServersNumeric(std::vector<std::uint8_t>& bytes)
{
    auto* table = reinterpret_cast<tagNVX_IPPARACFG_V40*>(bytes.data());
    for (NVX_STREAM_MODE_ENTRY& slot : table->streams) {
        if (slot.streamType != NVX_STREAM_DDNS)
            continue;
        auto* part = reinterpret_cast<NVX_DDNS_STREAM*>(&slot);
        const std::string server(part->serverAddress, strnlen(part->serverAddress, sizeof part->serverAddress));
        unsigned char numeric[16];
        if (KPX_InetPton(server.c_str(), numeric) != 1)
            part->serverAddress[0] = '\0';
    }
}

template <std::size_t N>
void PutText(char (&field)[N], const std::string& text)
{
    const std::size_t length = std::min(text.size(), N - 1);
    std::copy(text.begin(), text.begin() + length, field);
}

// A channel the operator chose: texts short enough for the recorder's fields.
tagAddDevChannelInfo TakeChannel(corvane_fuzz::CInputReader& input)
{
    tagAddDevChannelInfo channel;
    const int modes[] = {kAddModeDirect, kAddModeIPServer, kAddModeDynrel};
    channel.addMode = modes[input.Take<std::uint8_t>() % 3];
    channel.deviceChannel = input.Take<std::uint8_t>();
    channel.port = input.Take<std::uint16_t>();
    channel.serverPort = input.Take<std::uint16_t>();
    PutText(channel.address, input.TakeText(input.Take<std::uint8_t>() % 64));
    PutText(channel.userName, input.TakeShortText());
    PutText(channel.password, input.TakeShortText());
    PutText(channel.serialNumber, input.TakeShortText());
    PutText(channel.deviceName, input.TakeShortText());
    PutText(channel.serverAddress, input.TakeShortText());
    return channel;
}

bool SameChannel(const tagAddedChannInfo& added, const tagAddDevChannelInfo& chosen)
{
    return added.port == chosen.port && added.deviceChannel == chosen.deviceChannel &&
           std::string(added.address) == chosen.address;
}

void CheckTable(tagNVX_IPPARACFG_V40& table, const std::vector<tagAddDevChannelInfo>& chosen)
{
    std::set<int> indexes;
    for (const StornixTable::RemoteChannel& channel : StornixTable::ExistingChannels(table)) {
        if (channel.index < 0 || channel.index >= NVX_IP_CHANNELS_PER_GROUP || !indexes.insert(channel.index).second)
            corvane_fuzz::Fail(QStringLiteral("channel index %1 listed twice or out of the table").arg(channel.index));
    }
    if (StornixTable::DeviceChannels(&table, 0, 1).size() > std::size_t(NVX_IP_CHANNELS_PER_GROUP))
        corvane_fuzz::Fail(QStringLiteral("more channels than a group holds"));
    for (const tagAddDevChannelInfo& channel : chosen)
        StornixTable::IsInRecorder(table, channel.address, channel.port, channel.deviceChannel, true);
    const StornixTable::AddResult result = StornixTable::AddChannels(table, chosen);
    for (const tagAddedChannInfo& added : result.added) {
        if (added.slotNumber < 1 || added.slotNumber > NVX_IP_CHANNELS_PER_GROUP)
            corvane_fuzz::Fail(QStringLiteral("a channel was added to slot %1").arg(added.slotNumber));
        const bool found = std::any_of(chosen.begin(), chosen.end(), [&](const tagAddDevChannelInfo& channel) {
            return SameChannel(added, channel) && StornixTable::HasAdded(table, channel);
        });
        if (!found)
            corvane_fuzz::Fail(QStringLiteral("the channel added to slot %1 is not found").arg(added.slotNumber));
    }
    for (int slot = 0; slot < NVX_IP_CHANNELS_PER_GROUP; ++slot) {
        const std::uint8_t kind = table.streams[slot].streamType;
        StornixTable::ClearSlot(table, slot);
        const bool known = kind == NVX_STREAM_DIRECT || kind == NVX_STREAM_IPSERVER || kind == NVX_STREAM_DDNS;
        if (known && !StornixTable::IsSlotFree(table, slot))
            corvane_fuzz::Fail(QStringLiteral("slot %1 is not free once cleared").arg(slot));
    }
}

void CheckChannels(corvane_fuzz::CInputReader& input)
{
    std::vector<tagAddDevChannelInfo> chosen(input.Take<std::uint8_t>() % 9);
    for (tagAddDevChannelInfo& channel : chosen)
        channel = TakeChannel(input);
    std::vector<std::uint8_t> bytes = input.TakeBlock(sizeof(tagNVX_IPPARACFG_V40));
    KeepServersNumeric(bytes);
    if (!simsite::CSite::Instance()->Config().Write(kGuid, simsite::kIPChannelBlock, 0, 0, bytes))
        corvane_fuzz::Fail(QStringLiteral("the site took no channel record"));
    const StornixTable::ChannelLoad load = StornixTable::LoadChannels(kLogin);
    if (!load.record)
        return;
    if (load.rows.size() > NVX_IP_CHANNELS_PER_GROUP)
        corvane_fuzz::Fail(QStringLiteral("%1 rows of one group").arg(load.rows.size()));
    CheckTable(*load.record, chosen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    corvane_fuzz::SiteFor(kLogin, Recorder());
    corvane_fuzz::CInputReader input(data, size);
    if (input.Take<std::uint8_t>() % 2 == 0)
        CheckDisks(input.TakeBlock(sizeof(NVX_HDCFG)));
    else
        CheckChannels(input);
    return 0;
}
