#include "logical/Alarm/ClusterDeviceAlarmFactory.h"

#include <cstring>
#include <exception>
#include <functional>

#include <json/json.h>

#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace cluster_factory {

using namespace ClusterDevJson;

constexpr const char* kTamsikLogger = "Tamsik";
constexpr const char* kClusterLogger = "Cluster";

// The document of the payload's text, which ends at a NUL or the length.
bool ParseDocument(const char* text, std::size_t length, Json::Value& root)
{
    if (text == nullptr)
        return false;
    const std::size_t end = strnlen(text, length);
    Json::Reader reader;
    return reader.parse(text, text + end, root, true);
}

std::int32_t IntOr(const Json::Value& value, std::int32_t fallback)
{
    return value.isInt() ? value.asInt() : fallback;
}

std::string TextOf(const Json::Value& value)
{
    return value.isNull() ? std::string() : value.asString();
}

// Runs the reader of a parsed document; a member the library refuses to read
// ends it, logged, with what it has.
template <class Result, class Read>
Result ReadDocument(const char* text, std::size_t length, const char* message, Read read)
{
    Result result;
    Json::Value root;
    if (!ParseDocument(text, length, root))
        return result;
    try {
        read(root, result);
    } catch (const std::exception&) {
        FOUNDRY_LOG_ERROR(details::kPellorLogger, "%s", message);
    }
    return result;
}

const std::string& Slot(std::size_t slot)
{
    return g_struAlarmDetailsTranslation.strSlot[slot];
}

// Segments of a detail text: every one but the row's first begins with ", ",
// also when the first was left out.
class CDetailText
{
public:
    void Add(bool present, std::size_t label, const std::string& value, const char* unit = "")
    {
        if (present)
            m_text += (m_bFirst ? "" : ", ") + Slot(label) + ": " + value + unit;
        m_bFirst = false;
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    bool m_bFirst = true;
};

std::string Number(std::int32_t value)
{
    return std::to_string(value);
}

std::string DetailText(JSON_ALARM_TYPE kind, const char* text, std::size_t length)
{
    CDetailText detail;
    switch (kind) {
        case JSON_ALARM_STORE_FULL: {
            const SYSTEM_STOREFULL_ALARM_INFO info = ParseSystemSotreFullFromJson(text, length);
            detail.Add(info.curCapacity != -1, 256, Number(info.curCapacity), "MB");
            detail.Add(info.restCapacity != -1, 257, Number(info.restCapacity), "MB");
            break;
        }
        case JSON_ALARM_VERSION_ABNORMAL: {
            const VERSION_ABNORMAL_ALARM_INFO info = ParseVersionAbnormalFromJson(text, length);
            detail.Add(!info.version.empty(), 258, info.version);
            detail.Add(info.exceptionNum != -1, 259, Number(info.exceptionNum));
            for (const auto& node : info.nodes) {
                detail.Add(!node.ipAddress.empty(), 172, node.ipAddress);
                detail.Add(!node.nodeDeviceVersion.empty(), 260, node.nodeDeviceVersion);
            }
            break;
        }
        case JSON_ALARM_NODE_OFFLINE: {
            const CLUSTER_OFFLINE_ALARM_INFO info = ParseClusterOfflineFromJson(text, length);
            detail.Add(info.offlinedNum != -1, 259, Number(info.offlinedNum));
            for (const std::string& address : info.ipAddresses)
                detail.Add(!address.empty(), 172, address);
            break;
        }
        case JSON_ALARM_STORAGE_CYCLE: {
            const STORAGECYCLE_ALARM_INFO info = ParseStorageCycleFromJson(text, length);
            detail.Add(info.totalCapacity != -1, 264, Number(info.totalCapacity), "MB");
            detail.Add(info.quotaCapacity != -1, 265, Number(info.quotaCapacity), "MB");
            break;
        }
        case JSON_ALARM_IPC_TRANSFER: {
            const IPC_TRANSFER_ALARM_INFO info = ParseIPCTransferAbnormalFromJson(text, length);
            detail.Add(info.abnormalNum != -1, 259, Number(info.abnormalNum));
            for (const auto& entry : info.entries)
                detail.Add(!entry.ipAddress.empty(), 172, entry.ipAddress);
            break;
        }
        default:
            break;
    }
    return detail.Text();
}

}  // namespace cluster_factory

}  // namespace

ClusterDevJson::JSON_ALARM_TYPE ClusterDevJson::ParseAlarmTypeFromJson(const char* text, std::size_t length)
{
    using namespace cluster_factory;
    Json::Value root;
    if (!ParseDocument(text, length, root))
        return JSON_ALARM_NONE;
    static const std::pair<const char*, JSON_ALARM_TYPE> kEvents[] = {
        {"sysStorFull", JSON_ALARM_STORE_FULL},          {"versionAbnormal", JSON_ALARM_VERSION_ABNORMAL},
        {"nodeOffline", JSON_ALARM_NODE_OFFLINE},        {"recordCycleAbnormal", JSON_ALARM_STORAGE_CYCLE},
        {"ipcTransferAbnormal", JSON_ALARM_IPC_TRANSFER},
    };
    try {
        const std::string eventType = TextOf(root["eventType"]);
        for (const auto& event : kEvents)
            if (eventType == event.first)
                return event.second;
    } catch (const std::exception&) {
        FOUNDRY_LOG_ERROR(kTamsikLogger, "<<json>> ParseAlarmTypeFromJson");
    }
    return JSON_ALARM_NONE;
}

ClusterDevJson::SYSTEM_STOREFULL_ALARM_INFO ClusterDevJson::ParseSystemSotreFullFromJson(const char* text,
                                                                                         std::size_t length)
{
    using namespace cluster_factory;
    return ReadDocument<SYSTEM_STOREFULL_ALARM_INFO>(
        text, length, "<<json>> ParseSystemSotreFullFromJson", [](const Json::Value& root, auto& info) {
            info.channelID = IntOr(root["channelID"], -1);
            const Json::Value& capacity = root["clusterCapacityInfo"];
            if (capacity.isNull())
                return;
            // A refused member leaves both capacities unread.
            const std::int32_t used = IntOr(capacity["curCapacity"], -1);
            const std::int32_t free = IntOr(capacity["restCapacity"], -1);
            info.curCapacity = used;
            info.restCapacity = free;
        });
}

ClusterDevJson::VERSION_ABNORMAL_ALARM_INFO ClusterDevJson::ParseVersionAbnormalFromJson(const char* text,
                                                                                         std::size_t length)
{
    using namespace cluster_factory;
    return ReadDocument<VERSION_ABNORMAL_ALARM_INFO>(
        text, length, "<<json>> ParseVersionAbnormalFromJson", [](const Json::Value& root, auto& info) {
            const Json::Value& version = root["versionInfo"];
            if (version.isNull())
                return;
            info.version = TextOf(version["version"]);
            info.exceptionNum = IntOr(version["exceptionNum"], -1);
            const Json::Value& list = version["exceptionList"];
            if (list.isNull())
                return;
            for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
                const Json::Value& node = list[i]["node"];
                info.nodes.push_back({TextOf(node["ipAddress"]), TextOf(node["nodeDeviceVersion"])});
            }
        });
}

ClusterDevJson::CLUSTER_OFFLINE_ALARM_INFO ClusterDevJson::ParseClusterOfflineFromJson(const char* text,
                                                                                       std::size_t length)
{
    using namespace cluster_factory;
    return ReadDocument<CLUSTER_OFFLINE_ALARM_INFO>(
        text, length, "<<json>> ParseClusterOfflineFromJson", [](const Json::Value& root, auto& info) {
            const Json::Value& offline = root["offlineNodeInfo"];
            if (offline.isNull())
                return;
            const Json::Value& number = offline["offlinedNum"];
            if (!number.isNull())
                info.offlinedNum = number.asInt();
            const Json::Value& list = offline["deviceOfflinedList"];
            if (list.isNull())
                return;
            for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
                const Json::Value& address = list[i]["node"]["ipAddress"];
                if (!address.isNull())
                    info.ipAddresses.push_back(address.asString());
            }
        });
}

ClusterDevJson::STORAGECYCLE_ALARM_INFO ClusterDevJson::ParseStorageCycleFromJson(const char* text,
                                                                                 std::size_t length)
{
    using namespace cluster_factory;
    return ReadDocument<STORAGECYCLE_ALARM_INFO>(
        text, length, "<<json>> ParseStorageCycleFromJson", [](const Json::Value& root, auto& info) {
            const Json::Value& cycle = root["StorageCycle"];
            if (cycle.isNull())
                return;
            const std::int32_t total = IntOr(cycle["totalCapacity"], -1);
            const std::int32_t quota = IntOr(cycle["quotaCapacity"], -1);  // as above
            info.totalCapacity = total;
            info.quotaCapacity = quota;
        });
}

ClusterDevJson::IPC_TRANSFER_ALARM_INFO ClusterDevJson::ParseIPCTransferAbnormalFromJson(const char* text,
                                                                                        std::size_t length)
{
    using namespace cluster_factory;
    return ReadDocument<IPC_TRANSFER_ALARM_INFO>(
        text, length, "<<json>> ParseIPCTransferAbnormalFromJson", [](const Json::Value& root, auto& info) {
            const Json::Value& transfer = root["ipcTransferInfo"];
            if (transfer.isNull())
                return;
            const Json::Value& number = transfer["ipcTransferAbnormalNum"];
            if (!number.isNull())
                info.abnormalNum = number.asInt();
            const Json::Value& list = transfer["ipcInfoList"];
            if (list.isNull())
                return;
            for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
                const Json::Value& node = list[i]["node"];
                const Json::Value& channel = node["channel"];
                info.entries.push_back({TextOf(node["ipAddress"]), channel.isNull() ? -1 : channel.asInt()});
            }
        });
}

void CClusterDevAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (alarmer == nullptr || report == nullptr || length == 0)
        return;
    if (length > kMaxPayloadBytes) {
        FOUNDRY_LOG_ERROR(cluster_factory::kClusterLogger, "Cluster report of %u bytes is beyond %zu; dropped.",
                          length, kMaxPayloadBytes);
        return;
    }
    auto task = std::make_unique<CClusterDevAlarmTask>(
        [this](auto& raw) { ProduceEIT(raw); });
    RawClusterDevJsonAlarm& raw = task->Record();
    raw.command = command;
    raw.alarmer = *alarmer;
    raw.payload.reset(new char[length]);
    std::memcpy(raw.payload.get(), report, length);
    raw.length = length;
    details::PostAlarmFactoryTask(std::move(task));
}

void CClusterDevAlarmFactory::ProduceEIT(const RawClusterDevJsonAlarm& raw)
{
    using namespace cluster_factory;
    static const long kAlarmTypes[] = {0, 100804, 100805, 100806, 100807, 100808};
    const JSON_ALARM_TYPE kind = ParseAlarmTypeFromJson(raw.payload.get(), raw.length);
    if (kind == JSON_ALARM_NONE)
        return;
    AbstractMarbDeviceStruct device;
    if (!details::FindReportDevice(device, details::LoginIDOf(raw.alarmer)))
        return;
    details::PushToAlarmCenter(details::NewDeviceInfoAlarm(Alarm::AlarmType(kAlarmTypes[kind]), device,
                                                           DetailText(kind, raw.payload.get(), raw.length)));
}

}  // namespace corvane
