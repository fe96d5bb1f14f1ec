#include "Linkbay/AlarmReports.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Linkbay/Linkbay.h"
#include "Linkbay/LinkbaySim.h"
#include "ReportRecorder.h"
#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"

namespace alarm_reports_test {

using corvane::test::CReportRecorder;
using corvane::test::ReceivedReport;
using Flags = std::vector<std::pair<std::size_t, int>>;

constexpr int kLobbyLogin = 4;
constexpr int kIpRecorderLogin = 9;

// A recorder whose channels count from 1, and one whose first channel is 33.
simsite::DeviceInfo Lobby()
{
    return {"REC-LOBBY", "Lobby Recorder", "192.0.2.10", 8000};
}

simsite::DeviceInfo IpRecorder()
{
    simsite::DeviceInfo device{"REC-IP", "IP Recorder", "192.0.2.11", 8000};
    device.startChannelNo = 33;
    return device;
}

class AlarmReportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite* site = simsite::CSite::Instance();
        site->Reset();
        ASSERT_TRUE(site->AddDevice(kLobbyLogin, Lobby()));
        ASSERT_TRUE(site->AddDevice(kIpRecorderLogin, IpRecorder()));
        ASSERT_TRUE(lbx::RegisterAlarmCallBack(&CReportRecorder::CallBack, &m_recorder));
    }

    void TearDown() override
    {
        lbx::LinkbayUnInit();
        simsite::CSite::Instance()->Reset();
    }

    std::vector<ReceivedReport> Delivered()
    {
        lbx::sim::WaitDelivered();
        return m_recorder.Take();
    }

    CReportRecorder m_recorder;
};

// What a kind's report about an object says once decoded.
struct MakerCase
{
    const char* what;
    const char* kind;
    int loginID;
    int objectNo;
    int command;
    unsigned int length;
    std::int32_t alarmType;
    std::int32_t alarmInput;
    Flags channelFlags;
    Flags diskFlags;
    std::uint32_t count;
    std::vector<std::uint32_t> list;
};

TEST_F(AlarmReportsTest, EachKindsReportReachesTheCallbackAsTheDeviceLaysItOut)
{
    const MakerCase cases[] = {
        {"alarm input 3", "alarmInput", kLobbyLogin, 3, 0x1100, 216, 0, 3, {}, {}, 0, {}},
        {"motion on channel 2", "motion", kLobbyLogin, 2, 0x4000, 268, 3, 0, {{1, 1}}, {}, 0, {}},
        {"motion counted from channel 33", "motion", kIpRecorderLogin, 34, 0x4000, 268, 3, 0, {{1, 1}}, {}, 0, {}},
        {"motion on the last flag", "motion", kLobbyLogin, 64, 0x4000, 268, 3, 0, {{63, 1}}, {}, 0, {}},
        {"video loss on channel 5", "videoLoss", kLobbyLogin, 5, 0x4007, 144, 2, -1, {}, {}, 1, {5}},
        {"video loss counted from channel 33", "videoLoss", kIpRecorderLogin, 40, 0x4007, 144, 2, -1, {}, {}, 1, {8}},
        {"video loss on the last listed channel", "videoLoss", kLobbyLogin, 1024, 0x4007, 144, 2, -1, {}, {}, 1,
         {1024}},
        {"disk error on disk 3", "hddError", kLobbyLogin, 3, 0x1100, 216, 5, 0, {}, {{2, 1}}, 0, {}},
        {"disk error on disk 16", "hddError", kLobbyLogin, 16, 0x1100, 216, 5, 0, {}, {{15, 1}}, 0, {}},
        {"tampering on channel 1", "tampering", kLobbyLogin, 1, 0x4000, 268, 6, 0, {{0, 1}}, {}, 0, {}},
    };
    for (const MakerCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lbx::sim::RaiseAlarm(c.kind, c.loginID, c.objectNo));
        const std::vector<ReceivedReport> reports = Delivered();
        ASSERT_EQ(reports.size(), 1u);
        const ReceivedReport& report = reports[0];
        EXPECT_EQ(report.command, c.command);
        EXPECT_EQ(report.loginID, c.loginID);
        EXPECT_EQ(report.length, c.length);
        EXPECT_EQ(report.alarmType, c.alarmType);
        EXPECT_EQ(report.alarmInput, c.alarmInput);
        EXPECT_EQ(report.channelFlags, c.channelFlags);
        EXPECT_EQ(report.diskFlags, c.diskFlags);
        EXPECT_EQ(report.count, c.count);
        EXPECT_EQ(report.list, c.list);
    }
}

TEST_F(AlarmReportsTest, AnObjectTheRecordCannotNameMakesNoReport)
{
    struct Case
    {
        const char* kind;
        int loginID;
        int objectNo;
    };
    const Case cases[] = {
        {"motion", kLobbyLogin, 0},           {"motion", kLobbyLogin, 65},
        {"motion", kIpRecorderLogin, 32},     {"tampering", kLobbyLogin, 65},
        {"videoLoss", kLobbyLogin, 0},        {"videoLoss", kLobbyLogin, 1025},
        {"hddError", kLobbyLogin, 0},         {"hddError", kLobbyLogin, 17},
        {"alarmInput", kLobbyLogin, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.objectNo));
        corvane::test::LogCapture log;
        EXPECT_FALSE(lbx::sim::RaiseAlarm(c.kind, c.loginID, c.objectNo));
        EXPECT_TRUE(log.Contains("cannot report object " + std::to_string(c.objectNo))) << log.Text();
    }
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(AlarmReportsTest, UnknownKindsAndLoginsAreRefused)
{
    simsite::CSite* site = simsite::CSite::Instance();
    ASSERT_TRUE(site->LogOut(kIpRecorderLogin));
    struct Case
    {
        const char* what;
        const char* kind;
        int loginID;
        const char* logged;
    };
    const Case cases[] = {
        {"unknown kind", "smokeDetected", kLobbyLogin, "Alarm kind \"smokeDetected\" is unknown"},
        {"kind in other letters", "Motion", kLobbyLogin, "Alarm kind \"Motion\" is unknown"},
        {"unknown login", "motion", 77, "no device is logged in under login 77"},
        {"logged-out device", "motion", kIpRecorderLogin, "no device is logged in under login 9"},
        {"no login", "motion", -1, "no device is logged in under login -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        corvane::test::LogCapture log;
        EXPECT_FALSE(lbx::sim::RaiseAlarm(c.kind, c.loginID, 1));
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    }
    EXPECT_TRUE(Delivered().empty());
    EXPECT_EQ(lbx::sim::FindReportMaker("smokeDetected"), nullptr);
    EXPECT_NE(lbx::sim::FindReportMaker("motion"), nullptr);
}

// A record with two pointers of its own, the second past an odd offset.
struct PointingRecord
{
    std::int32_t value;
    std::uint8_t padding[4];
    char* first;
    char odd[3];
    char second[sizeof(char*)];
};

struct SeenRecord
{
    unsigned int length = 0;
    std::int32_t value = 0;
    std::string first;
    bool secondIsNull = false;
    std::vector<char> tail;  // the bytes past the record, up to the length
};

void SeeRecord(int, void*, char* report, unsigned int length, void* user)
{
    auto* seen = static_cast<SeenRecord*>(user);
    PointingRecord record{};
    std::memcpy(&record, report, sizeof record);
    char* second = nullptr;
    std::memcpy(&second, record.second, sizeof second);
    seen->length = length;
    seen->value = record.value;
    seen->first.assign(record.first, 5);
    seen->secondIsNull = second == nullptr;
    seen->tail.assign(report + sizeof record, report + length);
}

TEST_F(AlarmReportsTest, BlocksArePointedAtOnTheLayersThreadAndTheLengthIsKept)
{
    SeenRecord seen;
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&SeeRecord, &seen));
    PointingRecord record{};
    record.value = 42;
    std::vector<char> block = {'h', 'e', 'l', 'l', 'o'};
    constexpr unsigned int kLength = sizeof(PointingRecord) + 6;
    const std::vector<lbx::sim::ReportBlock> blocks = {{offsetof(PointingRecord, first), block},
                                                       {offsetof(PointingRecord, second), {}}};
    NVX_ALARMER sender{};
    ASSERT_TRUE(lbx::sim::DeliverAlarmWithBlocks(lbx::sim::AlarmSource::Device, 0x4007, sender, &record,
                                                 sizeof record, kLength, blocks));
    block.assign(block.size(), '?');
    lbx::sim::WaitDelivered();

    EXPECT_EQ(seen.length, kLength);
    EXPECT_EQ(seen.value, 42);
    EXPECT_EQ(seen.first, "hello") << "the block was copied when it was delivered";
    EXPECT_TRUE(seen.secondIsNull) << "an empty block";
    EXPECT_EQ(seen.tail, std::vector<char>(6, '\0')) << "the copy reaches the stated length";
}

TEST_F(AlarmReportsTest, ABlockPointerOutsideItsRecordIsRefused)
{
    const std::size_t offsets[] = {sizeof(PointingRecord) - sizeof(char*) + 1, sizeof(PointingRecord),
                                   static_cast<std::size_t>(-1)};
    PointingRecord record{};
    NVX_ALARMER sender{};
    for (const std::size_t offset : offsets) {
        SCOPED_TRACE(offset);
        corvane::test::LogCapture log;
        EXPECT_FALSE(lbx::sim::DeliverAlarmWithBlocks(lbx::sim::AlarmSource::Device, 0x4007, sender, &record,
                                                      sizeof record, 140, {{offset, {'x'}}}));
        EXPECT_TRUE(log.Contains("no room for a pointer at byte " + std::to_string(offset))) << log.Text();
    }
    corvane::test::LogCapture log;
    EXPECT_FALSE(lbx::sim::DeliverAlarmWithBlocks(lbx::sim::AlarmSource::Device, 0x4007, sender, nullptr, 0, 140, {}));
    EXPECT_TRUE(log.Contains("no record for its 140 bytes")) << log.Text();
    EXPECT_TRUE(Delivered().empty());
}

}  // namespace alarm_reports_test
