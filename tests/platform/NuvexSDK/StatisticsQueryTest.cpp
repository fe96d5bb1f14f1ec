#include "NuvexSDK/StatisticsQuery.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "SimulatedSite/Site.h"

namespace statistics_query_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::Outcome;

constexpr int kLogin = 11;
constexpr char kGuid[] = "GUID-SMART";

tagNVX_TIME_EX Day(int year, int month, int day)
{
    return {
        static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day), 0, 0, 0, 0};
}

tagNVX_FACECAPTURE_STATISTICS_COND FaceCondition(std::uint8_t reportType, tagNVX_TIME_EX start,
                                                 std::uint32_t channel = 1)
{
    tagNVX_FACECAPTURE_STATISTICS_COND condition{};
    condition.dwSize = sizeof condition;
    condition.dwChannel = channel;
    condition.struStartTime = start;
    condition.byReportType = reportType;
    condition.byStatisticsMask = 7;
    return condition;
}

tagNVX_HEATMAP_QUERY_COND HeatCondition(std::uint8_t reportType, tagNVX_TIME_EX start)
{
    tagNVX_HEATMAP_QUERY_COND condition{};
    condition.dwSize = sizeof condition;
    condition.dwChannel = 1;
    condition.struStartTime = start;
    condition.struEndTime = start;
    condition.byReportType = reportType;
    return condition;
}

tagNVX_PDC_QUERY_COND CountCondition(std::uint8_t reportType, tagNVX_TIME_EX start)
{
    tagNVX_PDC_QUERY_COND condition{};
    condition.dwSize = sizeof condition;
    condition.dwChannel = 1;
    condition.struStartTime = start;
    condition.struEndTime = start;
    condition.byReportType = reportType;
    return condition;
}

class StatisticsQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        // Every period the tests ask for is past, whatever the date.
        SetNow(QDateTime(QDate(2040, 1, 1), QTime(0, 0)));
        ASSERT_TRUE(Site()->AddDevice(kLogin, DeviceInfo{kGuid, "Smart Camera", "10.0.0.21", 8000, 2}));
    }

    static void SetNow(const QDateTime& now)
    {
        const std::int64_t nowMs = now.toMSecsSinceEpoch();
        Site()->Media().SetClock([nowMs] { return nowMs; });
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    template <typename Condition>
    static int Start(std::uint32_t command, const Condition& condition)
    {
        return NVX_StartRemoteConfig(kLogin, command, &condition, sizeof condition, nullptr, nullptr);
    }

    // Pulls every record as a device client does, waiting through "not ready".
    template <typename Record>
    static std::vector<Record> Drain(int handle)
    {
        std::vector<Record> records;
        for (;;) {
            Record record{};
            record.dwSize = sizeof record;
            const int status = NVX_GetNextRemoteConfig(handle, &record, sizeof record);
            if (status == NVX_GETNEXT_RECORD)
                records.push_back(record);
            else if (status != NVX_GETNEXT_NOT_READY) {
                EXPECT_EQ(NVX_GETNEXT_FINISHED, status);
                return records;
            }
        }
    }

    template <typename Record, typename Condition>
    static std::vector<Record> Query(std::uint32_t command, const Condition& condition)
    {
        const int handle = Start(command, condition);
        EXPECT_GE(handle, 0);
        std::vector<Record> records = Drain<Record>(handle);
        EXPECT_TRUE(NVX_StopRemoteConfig(handle));
        return records;
    }
};

TEST_F(StatisticsQueryTest, ADayOfFaceCaptureCountsIsOneConsistentRecordAnHourAfterOneNotReady)
{
    const int handle = Start(NVX_GET_FACECAPTURE_STATISTICS, FaceCondition(NVX_REPORT_DAY, Day(2026, 3, 9)));
    ASSERT_GE(handle, 0);
    NVX_FACECAPTURE_STATISTICS first{};
    EXPECT_EQ(NVX_GETNEXT_NOT_READY, NVX_GetNextRemoteConfig(handle, &first, sizeof first));
    const std::vector<NVX_FACECAPTURE_STATISTICS> records = Drain<NVX_FACECAPTURE_STATISTICS>(handle);
    EXPECT_EQ(NVX_GETNEXT_FINISHED, NVX_GetNextRemoteConfig(handle, &first, sizeof first)) << "the end stays the end";
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));

    ASSERT_EQ(24u, records.size());
    std::uint32_t total = 0;
    for (std::size_t hour = 0; hour < records.size(); ++hour) {
        const NVX_FACECAPTURE_STATISTICS& r = records[hour];
        EXPECT_EQ(312u, r.dwSize);
        EXPECT_EQ(hour, r.struStartTime.byHour);
        EXPECT_EQ(9, r.struStartTime.byDay);
        EXPECT_EQ(r.dwPeopleNum, r.dwChild + r.dwTeenage + r.dwAdolescent + r.dwYouth + r.dwPrime + r.dwMiddleAged +
                                     r.dwMidage + r.dwElderly);
        EXPECT_EQ(r.dwPeopleNum, r.dwMale + r.dwFemale);
        total += r.dwPeopleNum;
    }
    EXPECT_GT(total, 0u) << "a day of a smart camera counts people";
}

TEST_F(StatisticsQueryTest, TheSameDeviceChannelAndPeriodAlwaysCountTheSame)
{
    const auto condition = FaceCondition(NVX_REPORT_MONTH, Day(2026, 5, 1));
    const auto once = Query<NVX_FACECAPTURE_STATISTICS>(NVX_GET_FACECAPTURE_STATISTICS, condition);
    const auto again = Query<NVX_FACECAPTURE_STATISTICS>(NVX_GET_FACECAPTURE_STATISTICS, condition);
    const auto otherChannel = Query<NVX_FACECAPTURE_STATISTICS>(NVX_GET_FACECAPTURE_STATISTICS,
                                                                FaceCondition(NVX_REPORT_MONTH, Day(2026, 5, 1), 2));
    ASSERT_EQ(once.size(), again.size());
    ASSERT_EQ(once.size(), otherChannel.size());
    EXPECT_EQ(0, std::memcmp(once.data(), again.data(), once.size() * sizeof once[0]));
    EXPECT_NE(0, std::memcmp(once.data(), otherChannel.data(), once.size() * sizeof once[0]));
}

TEST_F(StatisticsQueryTest, AStorageServerCountsWhatTheCameraItRecordsCounts)
{
    DeviceInfo server{"GUID-SS", "Archive", "10.0.0.50", 8000};
    server.startChannelNo = 33;
    server.recordings = {{35, kGuid, 1}};
    ASSERT_TRUE(Site()->AddDevice(kLogin + 1, server));
    const auto onServer = [](std::uint32_t channel) {
        auto face = FaceCondition(NVX_REPORT_MONTH, Day(2026, 5, 1), channel);
        auto heat = HeatCondition(NVX_REPORT_MONTH, Day(2026, 5, 1));
        heat.dwChannel = channel;
        const auto query = [](std::uint32_t command, const void* condition, std::uint32_t size) {
            const int handle = NVX_StartRemoteConfig(kLogin + 1, command, condition, size, nullptr, nullptr);
            EXPECT_GE(handle, 0);
            return handle;
        };
        const int faceHandle = query(NVX_GET_FACECAPTURE_STATISTICS, &face, sizeof face);
        const int heatHandle = query(NVX_GET_HEATMAP_RESULT, &heat, sizeof heat);
        const auto result =
            std::make_pair(Drain<NVX_FACECAPTURE_STATISTICS>(faceHandle), Drain<NVX_HEATMAP_RESULT>(heatHandle));
        NVX_StopRemoteConfig(faceHandle);
        NVX_StopRemoteConfig(heatHandle);
        return result;
    };
    const auto cameraFaces = Query<NVX_FACECAPTURE_STATISTICS>(NVX_GET_FACECAPTURE_STATISTICS,
                                                               FaceCondition(NVX_REPORT_MONTH, Day(2026, 5, 1)));
    const auto cameraHeat =
        Query<NVX_HEATMAP_RESULT>(NVX_GET_HEATMAP_RESULT, HeatCondition(NVX_REPORT_MONTH, Day(2026, 5, 1)));

    const auto recorded = onServer(35);
    const auto idle = onServer(36);

    ASSERT_EQ(cameraFaces.size(), 31u);
    ASSERT_EQ(recorded.first.size(), cameraFaces.size());
    ASSERT_EQ(recorded.second.size(), cameraHeat.size());
    ASSERT_EQ(idle.first.size(), cameraFaces.size());
    EXPECT_EQ(0, std::memcmp(recorded.first.data(), cameraFaces.data(), cameraFaces.size() * sizeof cameraFaces[0]));
    EXPECT_EQ(0, std::memcmp(recorded.second.data(), cameraHeat.data(), cameraHeat.size() * sizeof cameraHeat[0]));
    EXPECT_NE(0, std::memcmp(idle.first.data(), cameraFaces.data(), cameraFaces.size() * sizeof cameraFaces[0]))
        << "a channel that records nothing counts on its own";
}

TEST_F(StatisticsQueryTest, EachPeriodHasItsSlotsForBothQueries)
{
    struct Case
    {
        std::uint8_t reportType;
        tagNVX_TIME_EX start;
        std::size_t slotCount;
    };
    const Case cases[] = {
        {NVX_REPORT_DAY, Day(2026, 1, 31), 24},
        {NVX_REPORT_WEEK, Day(2026, 6, 1), 7},
        {NVX_REPORT_MONTH, Day(2024, 2, 1), 29},
        {NVX_REPORT_MONTH, Day(2023, 2, 1), 28},
        {NVX_REPORT_MONTH, Day(1900, 2, 1), 28},
        {NVX_REPORT_MONTH, Day(2026, 4, 1), 30},
        {NVX_REPORT_YEAR, Day(2026, 1, 1), 12},
        {0, Day(2026, 1, 1), 0},
        {5, Day(2026, 1, 1), 0},
        {NVX_REPORT_MONTH, Day(2026, 13, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "report type " << int(c.reportType) << ", month " << int(c.start.byMonth));
        EXPECT_EQ(c.slotCount, (Query<NVX_FACECAPTURE_STATISTICS>(NVX_GET_FACECAPTURE_STATISTICS,
                                                                  FaceCondition(c.reportType, c.start))
                                    .size()));
        EXPECT_EQ(c.slotCount,
                  (Query<NVX_HEATMAP_RESULT>(NVX_GET_HEATMAP_RESULT, HeatCondition(c.reportType, c.start)).size()));
        EXPECT_EQ(c.slotCount,
                  (Query<NVX_PDC_RESULT>(NVX_GET_PDC_RESULT, CountCondition(c.reportType, c.start)).size()));
    }
}

// A device has counted nothing yet for the hours, days or months to come.
TEST_F(StatisticsQueryTest, NoSlotStillToComeIsCounted)
{
    SetNow(QDateTime(QDate(2026, 3, 9), QTime(10, 30)));
    struct Case
    {
        const char* what;
        std::uint8_t reportType;
        tagNVX_TIME_EX start;
        std::size_t slotCount;
    };
    const Case cases[] = {
        {"today: up to the hour begun", NVX_REPORT_DAY, Day(2026, 3, 9), 11},
        {"yesterday: every hour", NVX_REPORT_DAY, Day(2026, 3, 8), 24},
        {"tomorrow: none", NVX_REPORT_DAY, Day(2026, 3, 10), 0},
        {"this week: up to today", NVX_REPORT_WEEK, Day(2026, 3, 5), 5},
        {"this month: up to today", NVX_REPORT_MONTH, Day(2026, 3, 1), 9},
        {"this year: up to this month", NVX_REPORT_YEAR, Day(2026, 1, 1), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faces =
            Query<NVX_FACECAPTURE_STATISTICS>(NVX_GET_FACECAPTURE_STATISTICS, FaceCondition(c.reportType, c.start));
        const auto counts = Query<NVX_PDC_RESULT>(NVX_GET_PDC_RESULT, CountCondition(c.reportType, c.start));
        const auto heat = Query<NVX_HEATMAP_RESULT>(NVX_GET_HEATMAP_RESULT, HeatCondition(c.reportType, c.start));
        EXPECT_EQ(c.slotCount, faces.size());
        EXPECT_EQ(c.slotCount, counts.size());
        EXPECT_EQ(c.slotCount, heat.size());
    }
    const auto today = Query<NVX_PDC_RESULT>(NVX_GET_PDC_RESULT, CountCondition(NVX_REPORT_DAY, Day(2026, 3, 9)));
    ASSERT_FALSE(today.empty());
    EXPECT_EQ(10, today.back().struStartTime.byHour) << "the hour under way counts";
}

TEST_F(StatisticsQueryTest, ADayOfPeopleCountingIsOneSeededRecordAnHour)
{
    const auto condition = CountCondition(NVX_REPORT_DAY, Day(2026, 3, 9));
    const auto records = Query<NVX_PDC_RESULT>(NVX_GET_PDC_RESULT, condition);
    const auto again = Query<NVX_PDC_RESULT>(NVX_GET_PDC_RESULT, condition);
    ASSERT_EQ(24u, records.size());
    ASSERT_EQ(records.size(), again.size());
    EXPECT_EQ(0, std::memcmp(records.data(), again.data(), records.size() * sizeof records[0]));
    for (std::size_t hour = 0; hour < records.size(); ++hour) {
        EXPECT_EQ(284u, records[hour].dwSize);
        EXPECT_EQ(hour, records[hour].struStartTime.byHour);
    }
    EXPECT_GT(records[12].dwEnterNum, records[0].dwEnterNum) << "busier at noon than at midnight";

    EXPECT_EQ(-1, NVX_StartRemoteConfig(kLogin, NVX_GET_PDC_RESULT, &condition, sizeof condition - 1, nullptr, nullptr))
        << "a short condition is not read past its end";
    EXPECT_EQ(NVX_ERR_PARAMETER, NVX_GetLastError());
}

TEST_F(StatisticsQueryTest, ScriptedRecordsAnswerTheNextQueryOnceAsTheDeviceDeliversThem)
{
    NVX_PDC_RESULT whole{};
    whole.dwSize = sizeof whole;
    whole.dwEnterNum = 5;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&whole);
    const std::vector<std::uint8_t> full(bytes, bytes + sizeof whole);
    const std::vector<std::uint8_t> shortRecord(bytes, bytes + 8);
    const std::vector<std::uint8_t> longRecord(sizeof whole + 4, 0x11);
    Site()->ScriptRecords("NVX_StartRemoteConfig", {full, shortRecord, longRecord});
    const auto condition = CountCondition(NVX_REPORT_DAY, Day(2026, 3, 9));
    const int handle = Start(NVX_GET_PDC_RESULT, condition);
    ASSERT_GE(handle, 0);
    NVX_PDC_RESULT record{};
    ASSERT_EQ(NVX_GETNEXT_NOT_READY, NVX_GetNextRemoteConfig(handle, &record, sizeof record));
    ASSERT_EQ(NVX_GETNEXT_RECORD, NVX_GetNextRemoteConfig(handle, &record, sizeof record));
    EXPECT_EQ(5u, record.dwEnterNum);
    std::memset(&record, 0x22, sizeof record);
    ASSERT_EQ(NVX_GETNEXT_RECORD, NVX_GetNextRemoteConfig(handle, &record, sizeof record));
    EXPECT_EQ(sizeof whole, record.dwSize) << "a short record fills the front of the buffer";
    EXPECT_EQ(0x22222222u, record.dwEnterNum) << "and leaves the rest as it was";
    EXPECT_EQ(NVX_GETNEXT_FAILED, NVX_GetNextRemoteConfig(handle, &record, sizeof record))
        << "a record longer than the buffer is not cut";
    EXPECT_EQ(NVX_ERR_BUFFER_TOO_SMALL, NVX_GetLastError());
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));

    EXPECT_EQ(24u, (Query<NVX_PDC_RESULT>(NVX_GET_PDC_RESULT, condition).size()))
        << "the next query has the device's own counts";
}

TEST_F(StatisticsQueryTest, AWeekRunsOnIntoTheNextMonthAndYear)
{
    const auto records =
        Query<NVX_HEATMAP_RESULT>(NVX_GET_HEATMAP_RESULT, HeatCondition(NVX_REPORT_WEEK, Day(2026, 12, 29)));
    ASSERT_EQ(7u, records.size());
    const int days[] = {29, 30, 31, 1, 2, 3, 4};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(days[i], records[i].struStartTime.byDay);
        EXPECT_EQ(i < 3 ? 2026 : 2027, records[i].struStartTime.wYear);
        EXPECT_EQ(i < 3 ? 12 : 1, records[i].struStartTime.byMonth);
        EXPECT_EQ(168u, records[i].dwSize);
        EXPECT_EQ(0u, records[i].dwArrayUnitLen) << "time values carry no heat picture";
        EXPECT_EQ(nullptr, records[i].pBuffer);
        EXPECT_LT(records[i].dwTimeHeatMapValue, 1000u);
    }
}

TEST_F(StatisticsQueryTest, ARefusedStartGivesNoHandleAndItsOwnError)
{
    const auto face = FaceCondition(NVX_REPORT_DAY, Day(2026, 3, 9));
    auto callback = [](std::uint32_t, void*, std::uint32_t, void*) {};

    EXPECT_EQ(-1,
              NVX_StartRemoteConfig(kLogin + 1, NVX_GET_FACECAPTURE_STATISTICS, &face, sizeof face, nullptr, nullptr));
    EXPECT_EQ(NVX_ERR_UNKNOWN_LOGIN, NVX_GetLastError());
    EXPECT_EQ(-1,
              NVX_StartRemoteConfig(kLogin, NVX_GET_FACECAPTURE_STATISTICS, &face, sizeof face - 1, nullptr, nullptr))
        << "a short condition is not read past its end";
    EXPECT_EQ(NVX_ERR_PARAMETER, NVX_GetLastError());
    EXPECT_EQ(-1, NVX_StartRemoteConfig(kLogin, NVX_GET_HEATMAP_RESULT, nullptr, 152, nullptr, nullptr));
    EXPECT_EQ(NVX_ERR_PARAMETER, NVX_GetLastError());
    EXPECT_EQ(-1, NVX_StartRemoteConfig(kLogin, NVX_GET_FACECAPTURE_STATISTICS, &face, sizeof face, callback, nullptr))
        << "statistics are pulled, not pushed";
    EXPECT_EQ(NVX_ERR_PARAMETER, NVX_GetLastError());

    Site()->Config().SetFault(kGuid, NVX_GET_FACECAPTURE_STATISTICS, simsite::ConfigFault{NVX_ERR_NOT_SUPPORT, 0});
    EXPECT_EQ(-1, Start(NVX_GET_FACECAPTURE_STATISTICS, face));
    EXPECT_EQ(NVX_ERR_NOT_SUPPORT, NVX_GetLastError());
    EXPECT_GE(Start(NVX_GET_HEATMAP_RESULT, HeatCondition(NVX_REPORT_DAY, Day(2026, 3, 9))), 0)
        << "the fault belongs to the one command";

    Site()->ScriptOutcome("NVX_StartRemoteConfig", Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_EQ(-1, Start(NVX_GET_HEATMAP_RESULT, HeatCondition(NVX_REPORT_DAY, Day(2026, 3, 9))));
    EXPECT_EQ(NVX_ERR_TIMEOUT, NVX_GetLastError());
}

TEST_F(StatisticsQueryTest, AFailedFetchAnswers1003WithTheReasonAndLosesNoRecord)
{
    const int handle = Start(NVX_GET_FACECAPTURE_STATISTICS, FaceCondition(NVX_REPORT_DAY, Day(2026, 3, 9)));
    ASSERT_GE(handle, 0);
    NVX_FACECAPTURE_STATISTICS record{};
    ASSERT_EQ(NVX_GETNEXT_NOT_READY, NVX_GetNextRemoteConfig(handle, &record, sizeof record));

    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_EQ(NVX_GETNEXT_FAILED, NVX_GetNextRemoteConfig(handle, &record, sizeof record));
    EXPECT_EQ(NVX_ERR_TIMEOUT, NVX_GetLastError());

    std::vector<std::uint8_t> shortBuffer(sizeof record - 1, 0xee);
    EXPECT_EQ(NVX_GETNEXT_FAILED,
              NVX_GetNextRemoteConfig(handle, shortBuffer.data(), static_cast<std::uint32_t>(shortBuffer.size())));
    EXPECT_EQ(NVX_ERR_BUFFER_TOO_SMALL, NVX_GetLastError());
    EXPECT_EQ(std::vector<std::uint8_t>(sizeof record - 1, 0xee), shortBuffer) << "nothing written into it";
    EXPECT_EQ(NVX_GETNEXT_FAILED, NVX_GetNextRemoteConfig(handle, nullptr, sizeof record));
    EXPECT_EQ(NVX_ERR_PARAMETER, NVX_GetLastError());

    EXPECT_EQ(24u, Drain<NVX_FACECAPTURE_STATISTICS>(handle).size()) << "the failed fetches kept their record";
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));

    EXPECT_EQ(NVX_GETNEXT_FAILED, NVX_GetNextRemoteConfig(handle, &record, sizeof record)) << "stopped";
    EXPECT_EQ(NVX_ERR_UNKNOWN_HANDLE, NVX_GetLastError());
    EXPECT_FALSE(NVX_StopRemoteConfig(handle));
    EXPECT_EQ(NVX_ERR_UNKNOWN_HANDLE, NVX_GetLastError());
}

TEST_F(StatisticsQueryTest, AScriptedLengthIsTheLengthTheHeatPictureAnnounces)
{
    DeviceInfo camera{"GUID-HEAT", "Heat Camera", "10.0.0.22", 8000, 1};
    camera.channels = {simsite::ElementInfo{"", 1, "Lobby"}};
    ASSERT_TRUE(Site()->AddDevice(kLogin + 1, camera));
    const auto condition = HeatCondition(NVX_REPORT_YEAR, Day(2026, 1, 1));
    const int handle =
        NVX_StartRemoteConfig(kLogin + 1, NVX_GET_HEATMAP_RESULT, &condition, sizeof condition, nullptr, nullptr);
    ASSERT_GE(handle, 0);
    NVX_HEATMAP_RESULT record{};
    ASSERT_EQ(NVX_GETNEXT_NOT_READY, NVX_GetNextRemoteConfig(handle, &record, sizeof record));
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Length(4000000000u));
    ASSERT_EQ(NVX_GETNEXT_RECORD, NVX_GetNextRemoteConfig(handle, &record, sizeof record));
    EXPECT_EQ(0u, record.dwArrayUnitLen) << "a slot's record announces no picture";
    for (int month = 2; month <= 12; ++month)
        ASSERT_EQ(NVX_GETNEXT_RECORD, NVX_GetNextRemoteConfig(handle, &record, sizeof record));
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Length(4000000000u));
    ASSERT_EQ(NVX_GETNEXT_RECORD, NVX_GetNextRemoteConfig(handle, &record, sizeof record));
    EXPECT_NE(nullptr, record.pBuffer);
    EXPECT_EQ(4000000000u, record.dwArrayUnitLen);
    std::vector<std::uint8_t> jpeg(1 << 20);
    ASSERT_EQ(NVX_GETNEXT_RECORD,
              NVX_GetNextRemoteConfig(handle, jpeg.data(), static_cast<std::uint32_t>(jpeg.size())));
    EXPECT_EQ(0xff, jpeg[0]) << "the picture's own bytes follow";
    EXPECT_EQ(0xd8, jpeg[1]);
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));
}

TEST_F(StatisticsQueryTest, EveryFetchIsJournalled)
{
    const int handle = Start(NVX_GET_HEATMAP_RESULT, HeatCondition(NVX_REPORT_YEAR, Day(2026, 1, 1)));
    ASSERT_GE(handle, 0);
    Site()->ClearJournal();
    NVX_HEATMAP_RESULT record{};
    NVX_GetNextRemoteConfig(handle, &record, sizeof record);
    EXPECT_EQ((std::vector<simsite::SdkCall>{{"NVX_GetNextRemoteConfig", {std::to_string(handle), "set", "168"}}}),
              Site()->GetCalls("NVX_GetNextRemoteConfig"));
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));
}

}  // namespace statistics_query_test
