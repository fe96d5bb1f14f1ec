// The records the event pages read from a device, through the simulated site.
// The input's first byte chooses the page (modulo 3):
//   0  a region rule of the standard configuration: the rule (a byte), the
//      channel (a byte) and the regions asked for (a signed byte), then
//      patches of its records: event, regions 1 to 8, trigger, schedule;
//   1  the device-wide records the linkage lists read: the groups asked for
//      (a byte), then patches of the device record, IP channel groups 0 to 3,
//      the IP alarm-output list and the 96 alarm outputs;
//   2  two zones of an alarm host: their numbers, the host's help-call and
//      consult zones, its relay and siren ranges and a name the operator
//      types, then the two 728-byte records.
// A patch is a block (a byte), an offset (32 bits, modulo the block's size),
// a length (a byte) and that many bytes, laid over a zeroed block.

#include <map>
#include <vector>

#include <QTextCodec>

#include "FuzzSupport.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/DeviceTextField.h"
#include "ui/EventManagement/DeviceWideRecords.h"
#include "ui/EventManagement/StdEventRecords.h"
#include "ui/EventManagement/ZoneRecords.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

namespace {

constexpr int kLogin = 23;
constexpr char kGuid[] = "fuzz-event-device";

simsite::DeviceInfo Device()
{
    simsite::DeviceInfo device{kGuid, "Fuzz event device", "192.0.2.23", 8000, 8};
    device.analogChannelCount = 4;
    return device;
}

// A block of the site: read command, channel, group and size.
struct Block
{
    std::uint32_t command;
    int channel;
    int group;
    std::size_t size;
};

// The patched blocks, written to the site; blocks nobody patched keep the
// site's default.
void PatchBlocks(corvane_fuzz::CInputReader& input, const std::vector<Block>& blocks)
{
    std::map<std::size_t, std::vector<std::uint8_t>> patched;
    while (input.Left() > 0) {
        const std::size_t which = input.Take<std::uint8_t>() % blocks.size();
        std::vector<std::uint8_t>& bytes = patched[which];
        bytes.resize(blocks[which].size);
        const std::size_t offset = input.Take<std::uint32_t>() % bytes.size();
        const std::string patch = input.TakeShortText();
        std::copy_n(patch.begin(), std::min(patch.size(), bytes.size() - offset), bytes.begin() + offset);
    }
    for (auto& [which, bytes] : patched) {
        const Block& block = blocks[which];
        if (!simsite::CSite::Instance()->Config().Write(kGuid, block.command, block.channel, block.group,
                                                        std::move(bytes)))
            corvane_fuzz::Fail(QStringLiteral("the site took no block of command %1").arg(block.command));
    }
}

template <class Record>
Block BlockOf(std::uint32_t command, int channel, int group = 0)
{
    return {command, channel, group, sizeof(Record)};
}

std::vector<int> Marked(const std::vector<bool>& marks)
{
    std::vector<int> marked;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i])
            marked.push_back(static_cast<int>(i));
    }
    return marked;
}

void CheckSameRecords(CStdEventRecords& written, CStdEventRecords& read)
{
    if (std::memcmp(&written.Event(), &read.Event(), sizeof(NVX_STD_EVENT)) != 0 ||
        std::memcmp(&written.Trigger(), &read.Trigger(), sizeof(NVX_STD_TRIGGER)) != 0 ||
        std::memcmp(&written.Schedule(), &read.Schedule(), sizeof(NVX_STD_SCHEDULE)) != 0)
        corvane_fuzz::Fail(QStringLiteral("the rule reads back other than it was written"));
}

void CheckRule(corvane_fuzz::CInputReader& input)
{
    const std::uint32_t base = simsite::kStdConfigFirstBase +
                               input.Take<std::uint8_t>() % simsite::kStdConfigEvents * simsite::kStdConfigBaseStep;
    const int channel = input.Take<std::uint8_t>();
    const int regions = input.Take<std::int8_t>();
    std::vector<Block> blocks{BlockOf<NVX_STD_EVENT>(base + simsite::kStdEventOffset, channel)};
    for (int id = 1; id <= NVX_MAX_STD_REGIONS; ++id)
        blocks.push_back(BlockOf<NVX_STD_REGION>(base + simsite::kStdRegionOffset, channel, id));
    blocks.push_back(BlockOf<NVX_STD_TRIGGER>(base + simsite::kStdTriggerOffset, channel));
    blocks.push_back(BlockOf<NVX_STD_SCHEDULE>(base + simsite::kStdScheduleOffset, channel));
    PatchBlocks(input, blocks);

    Corvane::CStreamCfgBusiness access;
    CStdEventRecords rule(base);
    if (!rule.Read(access, kLogin, channel, regions))
        return;
    if (rule.Changed(true))
        corvane_fuzz::Fail(QStringLiteral("a rule just read counts as changed"));
    const std::vector<bool> outputs = rule.AlarmOutMarks();
    const std::vector<bool> channels = rule.RecordChanMarks();
    rule.StoreAlarmOuts(Marked(outputs));
    rule.StoreRecordChans(Marked(channels));
    if (rule.AlarmOutMarks() != outputs || rule.RecordChanMarks() != channels)
        corvane_fuzz::Fail(QStringLiteral("the linkage marks change when stored as read"));
    for (int index = -1; index <= NVX_MAX_STD_REGIONS; ++index) {
        const NVX_STD_REGION* region = rule.Region(index);
        if ((region != nullptr) != (index >= 0 && index < NVX_MAX_STD_REGIONS))
            corvane_fuzz::Fail(QStringLiteral("region slot %1 is there or missing wrongly").arg(index));
        if (region)
            CStdEventRecords::WideTime(*region);
    }
    // The slot the page saves: the last one read, none when none was.
    const int written = std::clamp(regions, 0, NVX_MAX_STD_REGIONS) - 1;
    if (!rule.Write(access, kLogin, channel, written))
        return;
    CStdEventRecords again(base);
    if (again.Read(access, kLogin, channel, regions))
        CheckSameRecords(rule, again);
}

void CheckDeviceWide(corvane_fuzz::CInputReader& input)
{
    const int maxGroups = input.Take<std::uint8_t>() % 4 + 1;
    std::vector<Block> blocks{BlockOf<NVX_DEVICECFG_V40>(simsite::kDeviceRecordBlock, -1),
                              BlockOf<tagNVX_IPALARMOUTCFG_V40>(simsite::kIPAlarmOutputBlock, 0)};
    for (int group = 0; group < 4; ++group)
        blocks.push_back(BlockOf<tagNVX_IPPARACFG_V40>(simsite::kIPChannelBlock, group, 0));
    for (int output = 0; output < NVX_MAX_ALARMOUT_V30; ++output)
        blocks.push_back(BlockOf<NVX_ALARMOUTCFG_V30>(simsite::kAlarmOutputBlock, output));
    PatchBlocks(input, blocks);

    Corvane::CDeviceCfgBusiness access;
    auto records = std::make_unique<DeviceWideRecords>();
    int groupError = 0;
    records->Read(access, kLogin, maxGroups, groupError);
    if (records->ipGroups.size() > static_cast<std::size_t>(maxGroups))
        corvane_fuzz::Fail(
            QStringLiteral("%1 IP channel groups read of %2").arg(records->ipGroups.size()).arg(maxGroups));
    const int ipOutputs = records->IPOutputCount();
    if (ipOutputs < 0 || ipOutputs > NVX_MAX_IP_ALARMOUT_V40)
        corvane_fuzz::Fail(QStringLiteral("%1 IP alarm outputs").arg(ipOutputs));
    CCheckTableWidget table(nullptr);
    records->AddOutputRows(table);
    if (table.TopLevelItemCount() > DeviceWideRecords::kLocalOutputs + ipOutputs)
        corvane_fuzz::Fail(QStringLiteral("%1 output rows").arg(table.TopLevelItemCount()));
    NVX_IPALARMOUTINFO older{};
    older.byIPID = static_cast<std::uint8_t>(records->ipOutputs.struIPAlarmOutInfo[0].dwIPID);
    older.byAlarmOut = static_cast<std::uint8_t>(records->ipOutputs.struIPAlarmOutInfo[0].dwAlarmOut);
    records->OlderIPOutputName(older);
}

tagNVX_ALARMIN_PARAM ReadZone(Corvane::CDeviceCfgBusiness& access, int zone)
{
    tagNVX_ALARMIN_PARAM record{};
    access.GetRegionParameters(kLogin, zone, &record);
    return record;
}

void CheckZoneName(tagNVX_ALARMIN_PARAM& record, const QString& typed)
{
    zone_records::StoreZoneName(record, typed);
    const QString kept = zone_records::ZoneName(record);
    if (QTextCodec::codecForName("GBK")->canEncode(typed) && !typed.trimmed().startsWith(kept))
        corvane_fuzz::Fail(QStringLiteral("the name typed is kept as another"));
    std::uint8_t field[16];
    Corvane::WriteGBKField(typed, field, sizeof field);
    Corvane::ReadGBKField(field, sizeof field);
}

void CheckZones(corvane_fuzz::CInputReader& input)
{
    const int from = input.Take<std::uint8_t>();
    const int to = input.Take<std::uint8_t>();
    const int helpCall = input.Take<std::int8_t>();
    const int consult = input.Take<std::int8_t>();
    const int relays = zone_records::RelayRowCount(input.Take<std::int16_t>(), input.Take<std::int16_t>());
    const int sirens = zone_records::SirenRowCount(input.Take<std::int16_t>());
    const int type = input.Take<std::uint8_t>();
    const QString typed = QString::fromUtf8(input.TakeShortText().c_str());
    for (const int zone : {from, to}) {
        if (!simsite::CSite::Instance()->Config().Write(kGuid, simsite::kZoneBlock, zone,
                                                        input.TakeBlock(sizeof(tagNVX_ALARMIN_PARAM))))
            corvane_fuzz::Fail(QStringLiteral("the site took no zone record"));
    }
    Corvane::CDeviceCfgBusiness access;
    const tagNVX_ALARMIN_PARAM source = ReadZone(access, from);
    tagNVX_ALARMIN_PARAM target = ReadZone(access, to);
    if (!zone_records::SameSettings(source, source, true))
        corvane_fuzz::Fail(QStringLiteral("a zone differs from itself"));
    const std::vector<bool> relayMarks = zone_records::RelayMarks(source, relays);
    const std::vector<bool> sirenMarks = zone_records::SirenMarks(source, sirens);
    if (relayMarks.size() != std::size_t(relays) || relays > zone_records::kMaxRelays ||
        sirenMarks.size() != std::size_t(sirens) || sirens > zone_records::kMaxSirens)
        corvane_fuzz::Fail(QStringLiteral("%1 relay and %2 siren rows").arg(relays).arg(sirens));
    zone_records::CopyZone(source, target, {true, true, true}, zone_records::KindOfZone(to, helpCall, consult));
    zone_records::StoreZoneType(target, type);
    zone_records::ApplyZoneTypeToSirens(target, type);
    zone_records::StoreRelays(target, Marked(relayMarks));
    if (zone_records::RelayMarks(target, relays) != relayMarks)
        corvane_fuzz::Fail(QStringLiteral("the relays checked are not those stored"));
    CheckZoneName(target, typed);
    zone_records::CameraLimitError(type);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    corvane_fuzz::SiteFor(kLogin, Device()).Config().Reset();
    corvane_fuzz::CInputReader input(data, size);
    switch (input.Take<std::uint8_t>() % 3) {
        case 0:
            CheckRule(input);
            break;
        case 1:
            CheckDeviceWide(input);
            break;
        default:
            CheckZones(input);
            break;
    }
    return 0;
}
