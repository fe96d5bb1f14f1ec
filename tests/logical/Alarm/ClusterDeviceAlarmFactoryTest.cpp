#include "logical/Alarm/ClusterDeviceAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace cluster_factory_test {

constexpr int kCommand = 0x6020;

class ClusterDeviceAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    std::vector<AlarmEvent> RaiseText(const std::string& text, int loginID = kLoginID)
    {
        return RaiseBytes(m_factory, kCommand, std::vector<char>(text.begin(), text.end()),
                          static_cast<unsigned int>(text.size()), loginID);
    }

    CClusterDevAlarmFactory m_factory;
};

TEST_F(ClusterDeviceAlarmFactoryTest, EachEventGivesItsTypeAndText)
{
    const struct
    {
        const char* name;
        const char* json;
        long type;  // 0: none
        const char* text;
    } cases[] = {
        {"storage full", R"({"eventType":"sysStorFull","clusterCapacityInfo":{"curCapacity":100,"restCapacity":20}})",
         100804, "Used Space: 100MB, Free Space: 20MB"},
        {"only the free space", R"({"eventType":"sysStorFull","clusterCapacityInfo":{"restCapacity":20}})", 100804,
         ", Free Space: 20MB"},
        {"a capacity as text", R"({"eventType":"sysStorFull","clusterCapacityInfo":{"curCapacity":"100"}})", 100804,
         ""},
        {"no capacity at all", R"({"eventType":"sysStorFull"})", 100804, ""},
        {"version", R"({"eventType":"versionAbnormal","versionInfo":{"version":"V2","exceptionNum":2,
            "exceptionList":[{"node":{"nodeDeviceVersion":"V1"}},{"node":{"ipAddress":"10.0.0.9"}}]}})",
         100805, "Version: V2, Number of Exceptional NVR: 2, Exceptional Version: V1, IP address: 10.0.0.9"},
        {"offline", R"({"eventType":"nodeOffline","offlineNodeInfo":{"offlinedNum":2,
            "deviceOfflinedList":[{"node":{"ipAddress":"10.0.0.1"}},{}]}})",
         100806, "Number of Exceptional NVR: 2, IP address: 10.0.0.1"},
        {"storage cycle", R"({"eventType":"recordCycleAbnormal","StorageCycle":{"totalCapacity":5,"quotaCapacity":3}})",
         100807, "Total Capacity: 5MB, Quota Capacity: 3MB"},
        {"storage cycle in small letters", R"({"eventType":"recordCycleAbnormal","storageCycle":{"totalCapacity":5}})",
         100807, ""},
        {"camera migration", R"({"eventType":"ipcTransferAbnormal","ipcTransferInfo":{"ipcTransferAbnormalNum":1,
            "ipcInfoList":[{"node":{"channel":4}},{"node":{"ipAddress":"10.0.0.7","channel":5}}]}})",
         100808, "Number of Exceptional NVR: 1, IP address: 10.0.0.7"},
        {"letter case", R"({"eventType":"SysStorFull"})", 0, ""},
        {"unknown event", R"({"eventType":"diskFull"})", 0, ""},
        {"no event", R"({"channelID":1})", 0, ""},
        {"not JSON", "sysStorFull", 0, ""},
        {"an array", R"([1,2])", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto begins = RaiseText(c.json);
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].details, c.text);
        }
    }
}

TEST_F(ClusterDeviceAlarmFactoryTest, TheTextEndsAtItsLengthOrItsNul)
{
    const std::string json = R"({"eventType":"nodeOffline","offlineNodeInfo":{"offlinedNum":3}})";
    // No terminator: the parser must not read past the bytes handed over.
    EXPECT_EQ(RaiseBytes(m_factory, kCommand, std::vector<char>(json.begin(), json.end()), json.size()).size(), 1u);
    std::vector<char> cut(json.begin(), json.end());
    EXPECT_TRUE(RaiseBytes(m_factory, kCommand, cut, json.size() - 1).empty()) << "one byte short is no document";
    std::string withNul = json;
    withNul += '\0';
    withNul += "garbage";
    const auto begins = RaiseBytes(m_factory, kCommand, std::vector<char>(withNul.begin(), withNul.end()), withNul.size());
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].details, "Number of Exceptional NVR: 3");
}

TEST_F(ClusterDeviceAlarmFactoryTest, EmptyOversizedAndUnknownReportsRaiseNothing)
{
    EXPECT_TRUE(RaiseBytes(m_factory, kCommand, {}, 0).empty());
    LogCapture log;
    std::string big = R"({"eventType":"sysStorFull","pad":")";
    big += std::string(CClusterDevAlarmFactory::kMaxPayloadBytes, 'x') + "\"}";
    EXPECT_TRUE(RaiseText(big).empty());
    EXPECT_TRUE(log.Contains("beyond")) << log.Text();
    EXPECT_TRUE(RaiseText(R"({"eventType":"sysStorFull"})", 99).empty()) << "an unknown device";
}

TEST_F(ClusterDeviceAlarmFactoryTest, AMemberOfTheWrongKindIsLoggedAndLeavesTheRest)
{
    LogCapture log;
    const std::string json = R"({"eventType":"nodeOffline","offlineNodeInfo":{"offlinedNum":"two"}})";
    const auto info = ClusterDevJson::ParseClusterOfflineFromJson(json.data(), json.size());
    EXPECT_EQ(info.offlinedNum, -1);
    EXPECT_TRUE(log.Contains("ParseClusterOfflineFromJson")) << log.Text();
    EXPECT_EQ(ClusterDevJson::ParseAlarmTypeFromJson(nullptr, 10), ClusterDevJson::JSON_ALARM_NONE);
    const std::string typed = R"({"eventType":{"a":1}})";
    EXPECT_EQ(ClusterDevJson::ParseAlarmTypeFromJson(typed.data(), typed.size()), ClusterDevJson::JSON_ALARM_NONE);
    EXPECT_TRUE(log.Contains("ParseAlarmTypeFromJson")) << log.Text();
}

}  // namespace cluster_factory_test
}  // namespace corvane::test
