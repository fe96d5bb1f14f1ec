#include "ui/Stornix/ChannelRows.h"

#include <cstring>

#include "CorvaGUIToolkit/TextConvert.h"
#include "NuvexSDK/RecorderRecords.h"
#include "ui/Stornix/IPChannelTable.h"
#include "ui/Stornix/RecordText.h"
#include "ui/Stornix/ServerChannel.h"

namespace StornixTable {

namespace {

// The address a direct slot's entry is reached at: its domain, else its
// IPv4 text unless unset, else its IPv6 text.
std::string EntryAddress(const NVX_IPDEVICE_ENTRY& entry)
{
    const std::string domain = FieldText(entry.domain);
    if (!domain.empty())
        return domain;
    const std::string ipv4 = FieldText(entry.ipv4);
    if (!ipv4.empty() && ipv4 != "0.0.0.0")
        return ipv4;
    return FieldText(entry.ipv6);
}

// The channel's name as the recorder keeps it; empty when it tells none.
QString ChannelName(int login, int channelNo)
{
    NVX_PICCFG_V30 picture;
    std::memset(&picture, 0, sizeof picture);
    std::uint32_t returned = 0;
    if (!NVX_GetDVRConfig(login, NVX_GET_PICCFG_V30, channelNo, &picture, sizeof picture, &returned)) {
        NVX_GetLastError();
        return QString();
    }
    return CorvaGUIToolkit::ConvertToUnicode(FieldText(picture.channelName));
}

}  // namespace

std::optional<SlotEndpoint> EndpointOf(const tagNVX_IPPARACFG_V40& config, int slot)
{
    if (slot < 0 || slot >= NVX_IP_CHANNELS_PER_GROUP)
        return std::nullopt;
    const NVX_STREAM_MODE_ENTRY& stream = config.streams[slot];
    SlotEndpoint endpoint;
    endpoint.deviceChannel = stream.channel;
    switch (stream.streamType) {
    case NVX_STREAM_DIRECT: {
        const int number = stream.deviceIDLow;
        if (number < 1 || number > NVX_IP_CHANNELS_PER_GROUP || !config.devices[number - 1].enable)
            return std::nullopt;
        endpoint.address = EntryAddress(config.devices[number - 1]);
        endpoint.port = config.devices[number - 1].port;
        return endpoint;
    }
    case NVX_STREAM_IPSERVER:
    case NVX_STREAM_DDNS: {
        // Both server-based parts keep their enable byte where a direct slot has its online flag.
        if (stream.enable != 1)
            return std::nullopt;
        ResolveSlot(stream, endpoint.address, endpoint.port);
        endpoint.deviceChannel = stream.streamType == NVX_STREAM_IPSERVER ? SlotPart<NVX_IPSERVER_STREAM>(stream).channel
                                                                          : SlotPart<NVX_DDNS_STREAM>(stream).channel;
        return endpoint;
    }
    default:
        return std::nullopt;
    }
}

QVector<ChannelRow> RowsOf(const tagNVX_IPPARACFG_V40& config, const std::function<QString(int)>& nameOf)
{
    QVector<ChannelRow> rows;
    for (int slot = 0; slot < NVX_IP_CHANNELS_PER_GROUP; ++slot) {
        const std::optional<SlotEndpoint> endpoint = EndpointOf(config, slot);
        if (!endpoint)
            continue;
        ChannelRow row;
        row.channelNo = static_cast<int>(config.firstIPChannel) + slot;
        row.name = nameOf(row.channelNo);
        row.ip = CorvaGUIToolkit::ConvertToUnicode(endpoint->address);
        row.port = endpoint->port;
        row.deviceChannel = endpoint->deviceChannel;
        rows.append(row);
    }
    return rows;
}

ChannelLoad LoadChannels(int login)
{
    ChannelLoad load;
    std::unique_ptr<tagNVX_IPPARACFG_V40> record = ReadTable(login);
    if (!record)
        return load;
    load.rows = RowsOf(*record, [login](int channelNo) { return ChannelName(login, channelNo); });
    load.record = std::move(record);
    return load;
}

}  // namespace StornixTable

namespace Corvane {

CChannelLoadWorker::CChannelLoadWorker()
{
    qRegisterMetaType<StornixTable::ChannelLoadPtr>("StornixTable::ChannelLoadPtr");
}

void CChannelLoadWorker::Load(int login)
{
    emit SignalLoaded(StornixTable::ChannelLoadPtr::create(StornixTable::LoadChannels(login)));
}

}  // namespace Corvane
