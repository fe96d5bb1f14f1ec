#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/HelpCallStation.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/ManualThermometry.h"
#include "NuvexSDK/RecorderChannels.h"
#include "NuvexSDK/RecorderRecords.h"
#include "NuvexSDK/SdkCall.h"
#include "NuvexSDK/WorkState.h"
#include "SimulatedSite/Site.h"

using nvx::details::AnsweringDevice;
using nvx::details::BeginCall;
using nvx::details::Fail;
using nvx::details::HexText;
using nvx::details::PointerText;
using nvx::details::WriteBlock;

namespace {

constexpr std::uint32_t kGetRecordV30 = 1004;
constexpr std::uint32_t kSetRecordV30 = 1005;

simsite::CDeviceConfig& Blocks()
{
    return simsite::CSite::Instance()->Config();
}

// The GUID of the device logged in under loginID.
std::optional<std::string> DeviceOf(int loginID)
{
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    return device ? std::optional<std::string>(device->guid) : std::nullopt;
}

NVX_RECORD_V40 ReadRecordV40(const std::string& device, int channel)
{
    NVX_RECORD_V40 record{};
    const std::vector<std::uint8_t> bytes = *Blocks().Read(device, simsite::kRecordScheduleBlock, channel);
    std::memcpy(&record, bytes.data(), sizeof(record));
    return record;
}

bool WriteRecordV40(const std::string& device, int channel, const NVX_RECORD_V40& record)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    return WriteBlock(device, simsite::kRecordScheduleBlock, channel, 0, {bytes, bytes + sizeof(record)});
}

// The older form shows the record schedule's enable word and stream type.
void ReadRecordV30(const std::string& device, int channel, NVX_RECORD_V30& out)
{
    const NVX_RECORD_V40 record = ReadRecordV40(device, channel);
    out = NVX_RECORD_V30{};
    out.dwSize = sizeof(NVX_RECORD_V30);
    out.dwRecord = record.dwRecord;
    out.byStreamType = record.byStreamType;
}

bool WriteRecordV30(const std::string& device, int channel, const NVX_RECORD_V30& in)
{
    NVX_RECORD_V40 record = ReadRecordV40(device, channel);
    record.dwRecord = in.dwRecord;
    record.byStreamType = in.byStreamType;
    return WriteRecordV40(device, channel, record);
}

// The block kind of a multi-channel call and whether its buffers hold count entries.
const simsite::ConfigBlockKind* GroupKind(const simsite::ConfigBlockKind* kind, std::uint32_t count, const void* groups,
                                          std::uint32_t groupsSize, const void* statusList, const void* records,
                                          std::uint32_t recordsSize)
{
    if (!kind || count == 0 || !groups || !statusList || !records)
        return nullptr;
    if (groupsSize < count * sizeof(tagNVX_CHANNEL_GROUP) || recordsSize < count * kind->size)
        return nullptr;
    return kind;
}

std::vector<std::string> GroupArguments(int loginID, std::uint32_t command, std::uint32_t count, const void* groups,
                                        std::uint32_t groupsSize, const void* statusList, const void* records,
                                        std::uint32_t recordsSize)
{
    return {std::to_string(loginID),    std::to_string(command), std::to_string(count), PointerText(groups),
            std::to_string(groupsSize), PointerText(statusList), PointerText(records),  std::to_string(recordsSize)};
}

// Each listed entry's status, and its block (one per channel, group and
// rule) copied by transfer, which answers the entry's status, when the
// status is 0; a group no device has fails its entry.
template <class Transfer>
void ForEachGroupChannel(const std::string& device, const simsite::ConfigBlockKind& kind, std::uint32_t count,
                         const void* groups, void* statusList, Transfer transfer)
{
    const auto* channels = static_cast<const tagNVX_CHANNEL_GROUP*>(groups);
    auto* statuses = static_cast<std::uint32_t*>(statusList);
    for (std::uint32_t i = 0; i < count; ++i) {
        const int channel = static_cast<int>(channels[i].dwChannel);
        statuses[i] = Blocks().Status(device, kind.readCommand, channel);
        if (statuses[i] != 0)
            continue;
        const std::uint32_t group = channels[i].dwGroup;
        statuses[i] =
            group > static_cast<std::uint32_t>(simsite::kMaxChannelGroup)
                ? NVX_ERR_PARAMETER
                : transfer(i, channel, simsite::RuleGroup(static_cast<int>(group), channels[i].struRule.byRuleID));
    }
}

// Where a standard-configuration call's condition points: channel and group
// (the region id for a region record); nullopt when it is missing or short.
std::optional<std::pair<int, int>> StdTarget(std::uint32_t record, const tagNVX_STD_CONFIG& config)
{
    if (!config.lpCondBuffer)
        return std::nullopt;
    if (record == simsite::kStdRegionOffset) {
        tagNVX_REGION_COND condition{};
        if (config.dwCondSize < sizeof(condition))
            return std::nullopt;
        std::memcpy(&condition, config.lpCondBuffer, sizeof(condition));
        if (condition.dwRegionID < 1 || condition.dwRegionID > NVX_MAX_STD_REGIONS)
            return std::nullopt;
        return std::make_pair(static_cast<int>(condition.dwChannel), static_cast<int>(condition.dwRegionID));
    }
    std::uint32_t channel = 0;
    if (config.dwCondSize < sizeof(channel))
        return std::nullopt;
    std::memcpy(&channel, config.lpCondBuffer, sizeof(channel));
    return std::make_pair(static_cast<int>(channel), 0);
}

// The call's arguments for the journal; the condition as its first (at most
// 12) bytes, which name the channel and region.
bool BeginStdCall(const char* function, int loginID, std::uint32_t command, const tagNVX_STD_CONFIG* config)
{
    std::vector<std::string> arguments{std::to_string(loginID), std::to_string(command), PointerText(config)};
    if (config) {
        const std::size_t shown = std::min<std::size_t>(config->dwCondSize, sizeof(tagNVX_REGION_COND));
        arguments.insert(arguments.end(), {HexText(config->lpCondBuffer, shown), std::to_string(config->dwCondSize),
                                           PointerText(config->lpInBuffer), std::to_string(config->dwInSize),
                                           PointerText(config->lpOutBuffer), std::to_string(config->dwOutSize)});
    }
    return BeginCall(function, std::move(arguments));
}

// The kind, device and target of a standard-configuration call, or false
// with the last error set.
struct StdCall
{
    const simsite::ConfigBlockKind* kind = nullptr;
    simsite::DeviceInfo device;
    std::pair<int, int> target;
};

bool PrepareStdCall(const simsite::ConfigBlockKind* kind, int loginID, std::uint32_t command,
                    const tagNVX_STD_CONFIG* config, const void* buffer, std::uint32_t bufferSize, StdCall& call)
{
    const std::optional<std::uint32_t> record = simsite::StdConfigRecord(command);
    if (!kind || !record || !config || !buffer)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<std::pair<int, int>> target = StdTarget(*record, *config);
    if (!target)
        return Fail(NVX_ERR_PARAMETER);
    if (bufferSize < kind->size)
        return Fail(NVX_ERR_BUFFER_TOO_SMALL);
    const std::optional<simsite::DeviceInfo> device = AnsweringDevice(loginID, command);
    if (!device)
        return false;
    call = {kind, *device, *target};
    return true;
}

// A command on the whole device of the login (reboot, factory restore),
// answered as the site scripts its fault command; act answers false when
// the device cannot keep what it did.
bool RunDeviceCommand(const char* function, int loginID, std::uint32_t faultCommand,
                      const std::function<bool(const std::string&)>& act)
{
    if (!BeginCall(function, {std::to_string(loginID)}))
        return false;
    const std::optional<simsite::DeviceInfo> device = AnsweringDevice(loginID, faultCommand);
    if (!device)
        return false;
    return act(device->guid) || Fail(simsite::kStateNotKept);
}

}  // namespace

namespace nvx::details {

bool GetConfigBlock(int loginID, std::uint32_t command, int channel, void* out, std::uint32_t size,
                    std::uint32_t* returned, std::optional<std::uint32_t> shortLength)
{
    const simsite::ConfigBlockKind* kind = simsite::FindConfigBlockByRead(command);
    if (!kind || !out || !returned)
        return Fail(NVX_ERR_PARAMETER);
    if (size < kind->size)
        return Fail(NVX_ERR_BUFFER_TOO_SMALL);
    const std::optional<simsite::DeviceInfo> device = AnsweringDevice(loginID, command);
    if (!device)
        return false;
    const std::uint32_t length = std::min(shortLength.value_or(kind->size), kind->size);
    if (command == kGetRecordV30) {
        NVX_RECORD_V30 record{};
        ReadRecordV30(device->guid, channel, record);
        std::memcpy(out, &record, length);
    } else {
        // An IP channel group past the device's IP channels is none it has.
        const std::optional<std::vector<std::uint8_t>> block = Blocks().Read(*device, command, channel);
        if (!block)
            return Fail(NVX_ERR_PARAMETER);
        std::memcpy(out, block->data(), length);
    }
    *returned = length;
    return true;
}

}  // namespace nvx::details

bool NVX_SetDVRConfig(int loginID, std::uint32_t command, int channel, const void* in, std::uint32_t size)
{
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(command), std::to_string(channel),
                              PointerText(in), std::to_string(size)})) {
        return false;
    }
    return nvx::details::SetConfigBlock(loginID, command, channel, in, size);
}

bool nvx::details::SetConfigBlock(int loginID, std::uint32_t command, int channel, const void* in, std::uint32_t size)
{
    const simsite::ConfigBlockKind* kind = simsite::FindConfigBlockByWrite(command);
    if (!kind || !in || size != kind->size)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = AnsweringDevice(loginID, command);
    if (!device)
        return false;
    if (command == kSetRecordV30)
        return WriteRecordV30(device->guid, channel, *static_cast<const NVX_RECORD_V30*>(in));
    const auto* bytes = static_cast<const std::uint8_t*>(in);
    if (command == NVX_SET_IPPARACFG_V40)
        return nvx::details::WriteIPChannels(loginID, device->guid, channel, {bytes, bytes + size});
    return WriteBlock(device->guid, kind->readCommand, channel, 0, {bytes, bytes + size});
}

bool NVX_GetDeviceConfig(int loginID, std::uint32_t command, std::uint32_t count, const void* groups,
                         std::uint32_t groupsSize, void* statusList, void* records, std::uint32_t recordsSize)
{
    if (!BeginCall(__func__,
                   GroupArguments(loginID, command, count, groups, groupsSize, statusList, records, recordsSize))) {
        return false;
    }
    if (command == NVX_GET_WORK_STATUS_V40 && count == 0)
        return nvx::details::GetWorkState(loginID, groups, groupsSize, statusList, records, recordsSize);
    const simsite::ConfigBlockKind* kind =
        GroupKind(simsite::FindConfigBlockByRead(command), count, groups, groupsSize, statusList, records, recordsSize);
    if (!kind)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = AnsweringDevice(loginID, command);
    if (!device)
        return false;
    auto* out = static_cast<std::uint8_t*>(records);
    ForEachGroupChannel(device->guid, *kind, count, groups, statusList, [&](std::uint32_t i, int channel, int group) {
        const std::optional<std::vector<std::uint8_t>> block =
            Blocks().Read(*device, kind->readCommand, channel, group);
        if (!block)
            return std::uint32_t(NVX_ERR_PARAMETER);
        std::memcpy(out + i * kind->size, block->data(), kind->size);
        return std::uint32_t(0);
    });
    return true;
}

bool NVX_SetDeviceConfig(int loginID, std::uint32_t command, std::uint32_t count, const void* groups,
                         std::uint32_t groupsSize, void* statusList, const void* records, std::uint32_t recordsSize)
{
    if (!BeginCall(__func__,
                   GroupArguments(loginID, command, count, groups, groupsSize, statusList, records, recordsSize))) {
        return false;
    }
    const simsite::ConfigBlockKind* kind = GroupKind(simsite::FindConfigBlockByWrite(command), count, groups,
                                                     groupsSize, statusList, records, recordsSize);
    if (!kind)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = AnsweringDevice(loginID, command);
    if (!device)
        return false;
    const auto* in = static_cast<const std::uint8_t*>(records);
    ForEachGroupChannel(device->guid, *kind, count, groups, statusList, [&](std::uint32_t i, int channel, int group) {
        const std::uint8_t* block = in + i * kind->size;
        return Blocks().Write(device->guid, kind->readCommand, channel, group, {block, block + kind->size})
                   ? std::uint32_t(0)
                   : std::uint32_t(simsite::kStateNotKept);
    });
    return true;
}

bool NVX_RebootDVR(int loginID)
{
    return RunDeviceCommand(__func__, loginID, simsite::kRebootCommand, [](const std::string& device) {
        Blocks().Reboot(device);
        return true;
    });
}

bool NVX_RestoreConfig(int loginID)
{
    return RunDeviceCommand(__func__, loginID, simsite::kRestoreCommand,
                            [](const std::string& device) { return Blocks().RestoreFactory(device); });
}

bool NVX_GetSTDConfig(int loginID, std::uint32_t command, tagNVX_STD_CONFIG* config)
{
    if (!BeginStdCall(__func__, loginID, command, config))
        return false;
    if (command == NVX_GET_CALL_WAIT_TIME)
        return nvx::details::GetCallWaitTime(loginID, config);
    StdCall call;
    if (!PrepareStdCall(simsite::FindConfigBlockByRead(command), loginID, command, config,
                        config ? config->lpOutBuffer : nullptr, config ? config->dwOutSize : 0, call)) {
        return false;
    }
    const std::optional<std::vector<std::uint8_t>> block =
        Blocks().Read(call.device, command, call.target.first, call.target.second);
    if (!block)
        return Fail(NVX_ERR_PARAMETER);
    std::memcpy(config->lpOutBuffer, block->data(), call.kind->size);
    return true;
}

bool NVX_SetSTDConfig(int loginID, std::uint32_t command, tagNVX_STD_CONFIG* config)
{
    if (!BeginStdCall(__func__, loginID, command, config))
        return false;
    if (command == NVX_SET_MANUALTHERM)
        return config ? nvx::details::SetManualThermometryRule(loginID, config) : Fail(NVX_ERR_PARAMETER);
    StdCall call;
    if (!PrepareStdCall(simsite::FindConfigBlockByWrite(command), loginID, command, config,
                        config ? config->lpInBuffer : nullptr, config ? config->dwInSize : 0, call)) {
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(config->lpInBuffer);
    return WriteBlock(call.device.guid, call.kind->readCommand, call.target.first, call.target.second,
                      {bytes, bytes + call.kind->size});
}

bool NVX_GetDeviceAbility(int loginID, std::uint32_t abilityType, const void* in, std::uint32_t inSize, void* out,
                          std::uint32_t outSize)
{
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(abilityType), PointerText(in),
                              std::to_string(inSize), PointerText(out), std::to_string(outSize)})) {
        return false;
    }
    if (!out || (inSize > 0 && !in))
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<std::string> device = DeviceOf(loginID);
    if (!device)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    std::int32_t channel = -1;
    if (inSize >= sizeof(channel))
        std::memcpy(&channel, in, sizeof(channel));
    const std::optional<std::vector<std::uint8_t>> reply = Blocks().Ability(*device, abilityType, channel);
    if (!reply)
        return Fail(NVX_ERR_NOT_SUPPORT);
    std::memcpy(out, reply->data(), std::min<std::size_t>(reply->size(), outSize));
    return true;
}
