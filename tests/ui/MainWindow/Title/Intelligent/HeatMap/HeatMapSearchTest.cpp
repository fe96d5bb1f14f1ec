#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/RunningLoops.h"
#include "tests/platform/Rewindcore/RewindcoreSite.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportSearchFixture.h"

namespace heat_map_search_test {

using Corvane::CSearchHeatMapDataCamera;
using Corvane::HeatMapDataStruct;
using Foundry::Error::_ErrorCode;
using simsite::CSite;
using CStateLog = corvane::test::CSearchStateLog;
using simsite::DeviceInfo;
using simsite::Outcome;

constexpr int kLogin = 21;
constexpr char kGuid[] = "GUID-HEAT";

tagNVX_HEATMAP_QUERY_COND Condition(std::uint8_t reportType, int month, int day)
{
    tagNVX_HEATMAP_QUERY_COND cond{};
    cond.dwSize = sizeof cond;
    cond.dwChannel = 1;
    cond.struStartTime = {2026, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day), 0, 0, 0, 0};
    cond.struEndTime = cond.struStartTime;
    cond.byReportType = reportType;
    return cond;
}

// The records the device gives for a condition, read straight from the SDK,
// and the bytes of the heat picture a record announces.
std::vector<NVX_HEATMAP_RESULT> RawRecords(const tagNVX_HEATMAP_QUERY_COND& cond, int login = kLogin,
                                           std::vector<std::uint8_t>* picture = nullptr)
{
    std::vector<NVX_HEATMAP_RESULT> records;
    const int handle = NVX_StartRemoteConfig(login, NVX_GET_HEATMAP_RESULT, &cond, sizeof cond, nullptr, nullptr);
    for (;;) {
        NVX_HEATMAP_RESULT record{};
        record.dwSize = sizeof record;
        const int status = NVX_GetNextRemoteConfig(handle, &record, sizeof record);
        if (status == NVX_GETNEXT_RECORD)
            records.push_back(record);
        else if (status != NVX_GETNEXT_NOT_READY)
            break;
        if (picture && record.pBuffer) {
            picture->resize(record.dwArrayUnitLen);
            NVX_GetNextRemoteConfig(handle, picture->data(), record.dwArrayUnitLen);
        }
    }
    NVX_StopRemoteConfig(handle);
    return records;
}

class HeatMapSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLogin, DeviceInfo{kGuid, "Heat Camera", "10.0.0.31", 8000, 2}));
        // A stale code from an earlier call must never be what a failure reports.
        Foundry::Error::SetLastError({0, 99});
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    CSearchHeatMapDataCamera m_searcher;
};

TEST_F(HeatMapSearchTest, EachReportTypePutsEveryRecordInItsSlot)
{
    struct Case
    {
        std::uint8_t reportType;
        int month;
        int day;
    };
    for (const Case& c : {Case{NVX_REPORT_DAY, 3, 9}, Case{NVX_REPORT_WEEK, 3, 29}, Case{NVX_REPORT_MONTH, 2, 1},
                          Case{NVX_REPORT_YEAR, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.reportType));
        const auto cond = Condition(c.reportType, c.month, c.day);
        const auto records = RawRecords(cond);
        ASSERT_FALSE(records.empty());

        HeatMapDataStruct data;
        data.mapTimeValues[99] = 1;  // cleared by the query
        ASSERT_TRUE(m_searcher.SearchHeatMapData(data, kLogin, cond));

        QMap<int, double> expected;
        for (const auto& record : records) {
            const tagNVX_TIME_EX& start = record.struStartTime;
            const int slot = c.reportType == NVX_REPORT_DAY    ? start.byHour
                             : c.reportType == NVX_REPORT_YEAR ? start.byMonth
                                                               : start.byDay;
            expected[slot] = record.dwTimeHeatMapValue;
        }
        EXPECT_EQ(expected, data.mapTimeValues);
        EXPECT_EQ(0, data.iPictureLen);
        EXPECT_TRUE(data.vecPicture.empty());
    }
}

TEST_F(HeatMapSearchTest, EachFailureCarriesItsOwnCode)
{
    HeatMapDataStruct data;
    const auto cond = Condition(NVX_REPORT_DAY, 3, 9);

    Site()->ScriptOutcome("NVX_StartRemoteConfig", Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_FALSE(m_searcher.SearchHeatMapData(data, kLogin, cond));
    EXPECT_EQ((_ErrorCode{1, static_cast<int>(NVX_ERR_TIMEOUT)}), Foundry::Error::GetLastError());

    Foundry::Error::SetLastError({0, 99});
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Failure(NVX_ERR_NOT_SUPPORT));
    EXPECT_FALSE(m_searcher.SearchHeatMapData(data, kLogin, cond)) << "status 1003 fails the query";
    EXPECT_EQ((_ErrorCode{1, static_cast<int>(NVX_ERR_NOT_SUPPORT)}), Foundry::Error::GetLastError());
    EXPECT_TRUE(data.mapTimeValues.isEmpty());

    Foundry::Error::SetLastError({0, 99});
    const std::size_t asked = Site()->GetCalls("NVX_StartRemoteConfig").size();
    EXPECT_FALSE(m_searcher.SearchHeatMapData(data, -1, cond));
    EXPECT_EQ(asked, Site()->GetCalls("NVX_StartRemoteConfig").size()) << "no login: nothing asked";
    EXPECT_EQ((_ErrorCode{1, static_cast<int>(NVX_ERR_NOT_CONNECTED)}), Foundry::Error::GetLastError())
        << "its own code, not the one left before";
}

TEST_F(HeatMapSearchTest, AHeatPictureIsReadOnlyWithinItsBound)
{
    constexpr int kPictureLogin = 22;
    DeviceInfo camera{"GUID-HEAT-PICTURE", "Heat Picture Camera", "10.0.0.32", 8000, 1};
    camera.channels = {simsite::ElementInfo{"", 1, "Lobby"}};
    ASSERT_TRUE(Site()->AddDevice(kPictureLogin, camera));
    const auto cond = Condition(NVX_REPORT_YEAR, 1, 1);
    std::vector<std::uint8_t> jpeg;
    const std::vector<NVX_HEATMAP_RESULT> records = RawRecords(cond, kPictureLogin, &jpeg);
    ASSERT_EQ(13u, records.size()) << "twelve months, then the picture's announcement";
    ASSERT_FALSE(jpeg.empty());
    // The announcement's fetch follows the first "not ready" and one fetch a slot.
    const std::size_t fetchesBefore = records.size();
    const std::uint32_t most = CSearchHeatMapDataCamera::kMostPictureBytes;
    const _ErrorCode tooMuch{1, static_cast<int>(NVX_ERR_BUFFER_TOO_SMALL)};

    struct Case
    {
        const char* what;
        std::optional<std::uint32_t> announced;  // none: the device's own length
        bool read;
    };
    const Case cases[] = {
        {"the picture's own length", std::nullopt, true},
        {"announced at the bound", most, true},
        {"one byte past the bound", most + 1, false},
        {"4 GiB", 0xFFFFFFFFu, false},
        {"shorter than the picture: its fetch fails", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Foundry::Error::SetLastError({0, 99});
        for (std::size_t i = 0; c.announced && i < fetchesBefore; ++i)
            Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Success());
        if (c.announced)
            Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Length(*c.announced));
        Site()->ClearJournal();
        corvane::test::LogCapture log;
        HeatMapDataStruct data;
        EXPECT_EQ(c.read, m_searcher.SearchHeatMapData(data, kPictureLogin, cond));
        EXPECT_EQ(1u, Site()->GetCalls("NVX_StopRemoteConfig").size()) << "the query is always ended";
        if (c.read) {
            const std::size_t length = c.announced.value_or(jpeg.size());
            ASSERT_EQ(length, data.vecPicture.size());
            EXPECT_EQ(static_cast<int>(length), data.iPictureLen);
            EXPECT_TRUE(std::equal(jpeg.begin(), jpeg.end(), data.vecPicture.begin()));
            EXPECT_EQ(12, data.mapTimeValues.size());
            EXPECT_EQ((_ErrorCode{0, 99}), Foundry::Error::GetLastError());
            continue;
        }
        EXPECT_EQ(tooMuch, Foundry::Error::GetLastError());
        EXPECT_TRUE(data.vecPicture.empty());
        const bool refused = *c.announced > most;
        EXPECT_EQ(refused, log.Contains("A heat picture of " + std::to_string(*c.announced) +
                                        " bytes was refused: at most 12582912 are read."));
        // A refused picture is never fetched: the announcement is the last fetch.
        EXPECT_EQ(fetchesBefore + (refused ? 1 : 2), Site()->GetCalls("NVX_GetNextRemoteConfig").size());
    }
}

TEST_F(HeatMapSearchTest, AMissingCameraIsRefusedBeforeAnyThreadStarts)
{
    Corvane::SearchHeatMapDataParam param;
    param.tBegin = 100;
    param.tEnd = 200;
    EXPECT_FALSE(m_searcher.SearchHeatMapData(param));
    EXPECT_EQ((_ErrorCode{0, 3}), Foundry::Error::GetLastError());
    EXPECT_FALSE(m_searcher.IsEnable());
}

TEST_F(HeatMapSearchTest, AdditionalInformationFollowsTheStorageRecordFlag)
{
    EXPECT_FALSE(m_searcher.IsSupportAddInfo(kLogin, 1)) << "flag clear by default";
    ASSERT_TRUE(Site()->Config().SetInitial(kGuid, 1290, 1, 0, {{68, 1}}));
    EXPECT_TRUE(m_searcher.IsSupportAddInfo(kLogin, 1));
    EXPECT_FALSE(m_searcher.IsSupportAddInfo(-1, 1));
    EXPECT_FALSE(m_searcher.IsSupportAddInfo(kLogin, static_cast<unsigned int>(-1)));
    EXPECT_FALSE(m_searcher.IsSupportAddInfo(kLogin + 1, 1)) << "a refused read is no flag";
}

TEST_F(HeatMapSearchTest, ClearingEmptiesTimesAndPictureButKeepsTheExtremes)
{
    HeatMapDataStruct data;
    data.mapTimeValues[3] = 4;
    data.vecPicture = {1, 2, 3};
    data.iPictureLen = 3;
    data.iMaxHeatValue = 9;
    data.iMinHeatValue = 2;
    HeatMapDataStruct copy = data;
    data.Clear();
    EXPECT_TRUE(data.mapTimeValues.isEmpty());
    EXPECT_TRUE(data.vecPicture.empty());
    EXPECT_EQ(0, data.iPictureLen);
    EXPECT_EQ(9, data.iMaxHeatValue);
    EXPECT_EQ(2, data.iMinHeatValue);
    EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3}), copy.vecPicture) << "a copy owns its bytes";
}

class HeatMapThreadTest : public HeatMapSearchTest
{
protected:
    HeatMapThreadTest() : m_camera(corvane::test::ReportCameraRecord(kLogin)) {}

    void SetUp() override
    {
        HeatMapSearchTest::SetUp();
        m_searcher.RegisterObserver(&m_log);
    }
    void TearDown() override
    {
        m_searcher.SyncUnregisterObserver(&m_log);
        HeatMapSearchTest::TearDown();
    }

    Corvane::SearchHeatMapDataParam Day(std::int64_t begin = 1773014400, std::int64_t end = 1773100800)
    {
        Corvane::SearchHeatMapDataParam param;
        param.pCamera = &m_camera;
        param.tBegin = begin;
        param.tEnd = end;
        param.nReportType = NVX_REPORT_DAY;
        return param;
    }

    corvane::test::CRunningLoops m_loops;
    rewindcore_site::CSiteCamera m_camera;
    CStateLog m_log;
};

TEST_F(HeatMapThreadTest, ABadPeriodOrAnOfflineCameraWithoutStorageStartsNothing)
{
    EXPECT_FALSE(m_searcher.SearchHeatMapData(Day(500, 500)));
    EXPECT_EQ((_ErrorCode{0, 3}), Foundry::Error::GetLastError());
    EXPECT_FALSE(m_searcher.SearchHeatMapData(Day(-1, 500)));
    EXPECT_EQ((_ErrorCode{0, 3}), Foundry::Error::GetLastError());

    m_camera.Record().Online = false;
    EXPECT_FALSE(m_searcher.SearchHeatMapData(Day()));
    EXPECT_EQ((_ErrorCode{0, 215}), Foundry::Error::GetLastError());
    EXPECT_TRUE(m_searcher.IsEnable()) << "the camera was accepted before the lookup";
}

TEST_F(HeatMapThreadTest, AHeatMapCapableDeviceGivesTheDayAndTheSucceededState)
{
    ASSERT_TRUE(Site()->SetCapability(kLogin, "BasicCapability",
                                      "<BasicCapability><isSupportHeatMap>true</isSupportHeatMap></BasicCapability>"));
    m_camera.Record().Online = false;
    m_camera.Record().ChannelType = 1;  // searched on its device like an online camera
    ASSERT_TRUE(m_searcher.SearchHeatMapData(Day()));
    const auto& states = m_log.WaitForFinal();
    ASSERT_EQ(2u, states.size());
    EXPECT_EQ(0, states[0].enumStateType);
    EXPECT_EQ(3, states[1].enumStateType);
    EXPECT_EQ(5u, states[1].struCamera.CameraID);

    HeatMapDataStruct data;
    m_searcher.GetHeatMapData(data);
    EXPECT_EQ(24, data.mapTimeValues.size());
    m_searcher.DisableParams();
    m_searcher.GetHeatMapData(data);
    EXPECT_TRUE(data.mapTimeValues.isEmpty());
    EXPECT_FALSE(m_searcher.IsEnable());
}

TEST_F(HeatMapThreadTest, EachFailedStateCarriesTheCodeOfItsOwnStep)
{
    struct Case
    {
        const char* what;
        bool heatMapFlag;
        _ErrorCode expected;
    };
    for (const Case& c : {Case{"no heat-map flag", false, {1, 23}},
                          Case{"the device fails the query", true, {1, static_cast<int>(NVX_ERR_NOT_SUPPORT)}}}) {
        SCOPED_TRACE(c.what);
        CStateLog log;
        m_searcher.SyncUnregisterObserver(&m_log);
        m_searcher.RegisterObserver(&log);
        ASSERT_TRUE(Site()->SetCapability(kLogin, "BasicCapability",
                                          c.heatMapFlag ? "<BasicCapability><isSupportHeatMap>true</isSupportHeatMap>"
                                                          "</BasicCapability>"
                                                        : "<BasicCapability/>"));
        if (c.heatMapFlag)
            Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Failure(NVX_ERR_NOT_SUPPORT));
        ASSERT_TRUE(m_searcher.SearchHeatMapData(Day()));
        const auto& states = log.WaitForFinal();
        ASSERT_EQ(2u, states.size());
        EXPECT_EQ(2, states[1].enumStateType);
        EXPECT_EQ(c.expected, (_ErrorCode{states[1].iErrorModule, states[1].iErrorCode}));
        EXPECT_FALSE(states[1].bCounting);
        m_searcher.SyncUnregisterObserver(&log);
        m_searcher.RegisterObserver(&m_log);
    }
}

}  // namespace heat_map_search_test
