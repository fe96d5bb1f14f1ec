#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x6020: an exception of a storage cluster of recorders, as a JSON
// document. Takes any report of 1 byte up to kMaxPayloadBytes (longer ones
// are dropped, logged); its text ends at its first NUL or its length.
// Raises a device-information alarm of the event's kind.
class CClusterDevAlarmFactory final : public CBaseAlarmFactory
{
public:
    static constexpr std::size_t kMaxPayloadBytes = 1024 * 1024;

    struct RawClusterDevJsonAlarm
    {
        std::int32_t command = 0;
        NVX_ALARMER alarmer{};
        // Exactly the bytes received, no terminator added.
        std::unique_ptr<char[]> payload;
        std::uint32_t length = 0;
    };
    using CClusterDevAlarmTask = CAlarmFactoryTask<RawClusterDevJsonAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawClusterDevJsonAlarm& raw);
};

// The cluster's documents and what its parsers read of them. Each parser
// reads the text of the given length (up to a NUL within it), keeps no state
// and answers the all-absent result (numbers -1, texts and lists empty) for
// a null text or one that is not JSON.
namespace ClusterDevJson {

enum JSON_ALARM_TYPE : std::int32_t
{
    JSON_ALARM_NONE = 0,
    JSON_ALARM_STORE_FULL = 1,
    JSON_ALARM_VERSION_ABNORMAL = 2,
    JSON_ALARM_NODE_OFFLINE = 3,
    JSON_ALARM_STORAGE_CYCLE = 4,
    JSON_ALARM_IPC_TRANSFER = 5,
};

struct SYSTEM_STOREFULL_ALARM_INFO
{
    std::int32_t channelID = -1;
    std::int32_t curCapacity = -1;
    std::int32_t restCapacity = -1;
};

struct VERSION_ABNORMAL_ALARM_INFO
{
    struct Node
    {
        std::string ipAddress;
        std::string nodeDeviceVersion;
    };
    std::string version;
    std::int32_t exceptionNum = -1;
    std::vector<Node> nodes;
};

struct CLUSTER_OFFLINE_ALARM_INFO
{
    std::int32_t offlinedNum = -1;
    std::vector<std::string> ipAddresses;
};

struct STORAGECYCLE_ALARM_INFO
{
    std::int32_t totalCapacity = -1;
    std::int32_t quotaCapacity = -1;
};

struct IPC_TRANSFER_ALARM_INFO
{
    struct Entry
    {
        std::string ipAddress;
        std::int32_t channel = -1;
    };
    std::int32_t abnormalNum = -1;
    std::vector<Entry> entries;
};

JSON_ALARM_TYPE ParseAlarmTypeFromJson(const char* text, std::size_t length);
SYSTEM_STOREFULL_ALARM_INFO ParseSystemSotreFullFromJson(const char* text, std::size_t length);
VERSION_ABNORMAL_ALARM_INFO ParseVersionAbnormalFromJson(const char* text, std::size_t length);
CLUSTER_OFFLINE_ALARM_INFO ParseClusterOfflineFromJson(const char* text, std::size_t length);
STORAGECYCLE_ALARM_INFO ParseStorageCycleFromJson(const char* text, std::size_t length);
IPC_TRANSFER_ALARM_INFO ParseIPCTransferAbnormalFromJson(const char* text, std::size_t length);

}  // namespace ClusterDevJson

}  // namespace corvane
