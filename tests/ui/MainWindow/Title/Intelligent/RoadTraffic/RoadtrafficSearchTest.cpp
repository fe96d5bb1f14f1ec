#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/PictureSearch.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/RunningLoops.h"
#include "tests/platform/Rewindcore/RewindcoreSite.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportSearchFixture.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"

namespace road_traffic_search_test {

using Corvane::CSearchRoadTrafficDataCamera;
using Corvane::CSearchRoadTrafficDataController;
using Corvane::RoadTrafficDataStruct;
using Foundry::Error::_ErrorCode;
using simsite::CSite;
using CStateLog = corvane::test::CSearchStateLog;
using corvane::test::kFailed;
using corvane::test::kInterrupted;
using corvane::test::kStarted;
using corvane::test::kSucceeded;
using simsite::DeviceInfo;
using simsite::Outcome;

constexpr int kLogin = 21;
constexpr char kGuid[] = "GUID-TRAFFIC";
constexpr int kServerLogin = 40;
constexpr char kServerGuid[] = "SS-TRAFFIC";
constexpr int kFirstChannel = 33;
constexpr unsigned int kServerChannel = kFirstChannel + 5;
constexpr char kAddress[] = "10.0.0.31";
constexpr std::uint16_t kPort = 8000;
// 2026-03-09, 08:00 to 09:00 local time.
const std::int64_t kBegin = Corvane::IntelligentHelper::DVRTime2TimeT(NVX_TIME{2026, 3, 9, 8, 0, 0});
const std::int64_t kEnd = Corvane::IntelligentHelper::DVRTime2TimeT(NVX_TIME{2026, 3, 9, 9, 0, 0});
const _ErrorCode kStale{0, 99};
constexpr char kVehicleEvents[] =
    "<JpegCaptureAbility><EventTriggers>VehicleDetection,evidence</EventTriggers></JpegCaptureAbility>";

tagNVX_FIND_PICTURE_PARAM Condition(int channel, int type = 27)
{
    tagNVX_FIND_PICTURE_PARAM condition{};
    condition.dwSize = sizeof condition;
    condition.lChannel = channel;
    condition.byFileType = static_cast<std::uint8_t>(type);
    condition.byProvince = 255;
    condition.struStartTime = Corvane::IntelligentHelper::TimeT2OldDVRTime(static_cast<long>(kBegin));
    condition.struStopTime = Corvane::IntelligentHelper::TimeT2OldDVRTime(static_cast<long>(kEnd));
    return condition;
}

// The picture names the device gives for a condition, read straight from the SDK.
std::vector<std::string> RawNames(int login, const tagNVX_FIND_PICTURE_PARAM& condition)
{
    std::vector<std::string> names;
    const int handle = NVX_FindPicture(login, &condition);
    for (int status = NVX_FIND_PICTURE_SEARCHING;
         status == NVX_FIND_PICTURE_SEARCHING || status == NVX_FIND_PICTURE_FOUND;) {
        NVX_FIND_PICTURE record{};
        status = NVX_FindNextPicture(handle, &record);
        if (status == NVX_FIND_PICTURE_FOUND)
            names.push_back(record.sFileName);
    }
    NVX_CloseFindPicture(handle);
    return names;
}

std::vector<std::string> Names(const RoadTrafficDataStruct& data)
{
    std::vector<std::string> names;
    for (const NVX_FIND_PICTURE& record : data.vecRecords)
        names.push_back(record.sFileName);
    return names;
}

class RoadTrafficSearchTest : public ::testing::Test
{
protected:
    RoadTrafficSearchTest() : m_camera(corvane::test::ReportCameraRecord(kLogin, "Gate", kAddress, kPort)) {}

    void SetUp() override
    {
        Site()->Reset();
        DeviceInfo camera{kGuid, "Traffic Camera", kAddress, kPort, 1};
        ASSERT_TRUE(Site()->AddDevice(kLogin, camera));
        DeviceInfo server{kServerGuid, "Storage", "10.0.0.50", 8000, 64};
        server.startChannelNo = kFirstChannel;
        ASSERT_TRUE(Site()->AddDevice(kServerLogin, server));
        ASSERT_TRUE(Site()->SetCapability(kLogin, "JpegCaptureAbility", kVehicleEvents));
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_manager);
        m_searcher.RegisterObserver(&m_log);
        // A stale code from an earlier call must never be what a failure reports.
        Foundry::Error::SetLastError(kStale);
    }
    void TearDown() override
    {
        m_searcher.SyncUnregisterObserver(&m_log);
        Site()->SetCallDelay(nullptr);
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site()->Reset();
    }

    static CSite* Site() { return CSite::Instance(); }

    // The storage server records the camera as stream entry 5 of its first group.
    void RecordOnStorageServer()
    {
        m_camera.Record().StorageServerGUID = kServerGuid;
        const std::size_t stream = 19028 + 496 * 5;
        simsite::ConfigPatch patch;
        patch[stream] = 1;
        for (std::size_t i = 0; i < std::strlen(kAddress); ++i)
            patch[stream + 228 + i] = static_cast<std::uint8_t>(kAddress[i]);
        patch[stream + 372] = kPort & 0xff;
        patch[stream + 373] = kPort >> 8;
        patch[stream + 374] = 1;
        ASSERT_TRUE(Site()->Config().SetInitial(kServerGuid, NVX_GET_IPPARACFG_V40, 0, 0, patch));
    }

    Corvane::SearchRoadTrafficDataParam Request(int type = 27, std::int64_t begin = kBegin, std::int64_t end = kEnd)
    {
        Corvane::SearchRoadTrafficDataParam param;
        param.pCamera = &m_camera;
        param.tBegin = begin;
        param.tEnd = end;
        param.iPictureType = type;
        param.iProvince = 255;
        return param;
    }

    static _ErrorCode ErrorOf(const Corvane::CIntelligentSearchObserver::Param& state)
    {
        return {state.iErrorModule, state.iErrorCode};
    }

    // The final state of a search that was started.
    Corvane::CIntelligentSearchObserver::Param Finish()
    {
        const auto& states = m_log.WaitForFinal();
        EXPECT_EQ(2u, states.size());
        EXPECT_EQ(kStarted, states.front().enumStateType);
        EXPECT_EQ(5u, states.back().struCamera.CameraID);
        return states.back();
    }

    std::vector<int> FindLogins() const
    {
        std::vector<int> logins;
        for (const simsite::SdkCall& call : Site()->GetCalls("NVX_FindPicture"))
            logins.push_back(std::stoi(call.arguments.at(0)));
        return logins;
    }

    std::size_t Closes() const { return Site()->GetCalls("NVX_CloseFindPicture").size(); }

    corvane::test::CErrorTextController m_client;
    corvane::test::CRunningLoops m_loops;
    DevicePlugins::CMarbDeviceManager m_manager{*CSite::Instance()};
    rewindcore_site::CSiteCamera m_camera;
    CStateLog m_log;
    CSearchRoadTrafficDataCamera m_searcher;
};

TEST_F(RoadTrafficSearchTest, QueryKeepsTheDeviceRecordsInOrder)
{
    const auto condition = Condition(1);
    const std::vector<std::string> expected = RawNames(kLogin, condition);
    ASSERT_FALSE(expected.empty());
    Site()->ClearJournal();

    RoadTrafficDataStruct data;
    data.vecRecords.resize(3);
    ASSERT_TRUE(m_searcher.SearchRoadTrafficData(data, kLogin, condition));
    EXPECT_EQ(expected, Names(data));
    EXPECT_EQ(-1, data.iLoginID) << "the query leaves the login to its caller";
    EXPECT_EQ(1u, Closes());
    EXPECT_EQ(kStale, Foundry::Error::GetLastError());

    EXPECT_FALSE(m_searcher.SearchRoadTrafficData(data, -1, condition)) << "no login: nothing asked";
    EXPECT_TRUE(data.vecRecords.empty());
    EXPECT_EQ(kStale, Foundry::Error::GetLastError());
}

TEST_F(RoadTrafficSearchTest, AQueryKeepsAtMostItsBoundOfRecordsAndSaysItWasCut)
{
    const std::vector<std::string> firstHour = RawNames(kLogin, Condition(1));
    ASSERT_FALSE(firstHour.empty());
    const std::size_t most = RoadTrafficDataStruct::kMostRecords;
    struct Case
    {
        const char* what;
        std::int64_t end;
        bool cut;
    };
    // A capture every two minutes: two years hold several times the bound.
    const Case cases[] = {{"an hour", kEnd, false}, {"two years", kBegin + 2 * 365 * 24 * 3600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto condition = Condition(1);
        condition.struStopTime = Corvane::IntelligentHelper::TimeT2OldDVRTime(static_cast<long>(c.end));
        Site()->ClearJournal();
        corvane::test::LogCapture log;
        RoadTrafficDataStruct data;
        ASSERT_TRUE(m_searcher.SearchRoadTrafficData(data, kLogin, condition));
        EXPECT_EQ(c.cut, data.bCut);
        EXPECT_EQ(c.cut ? most : firstHour.size(), data.vecRecords.size());
        const std::vector<std::string> names = Names(data);
        EXPECT_TRUE(std::equal(firstHour.begin(), firstHour.end(), names.begin())) << "the device's first records";
        EXPECT_EQ(1u, Closes());
        EXPECT_EQ(c.cut, log.Contains("The picture search was cut at 100000 records."));
        data.Clear();
        EXPECT_FALSE(data.bCut);
    }
}

TEST_F(RoadTrafficSearchTest, EachQueryFailureCarriesItsOwnCodeAndClosesWhatItOpened)
{
    const auto condition = Condition(1);
    RoadTrafficDataStruct data;
    corvane::test::LogCapture log;

    Site()->ScriptOutcome("NVX_FindPicture", Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_FALSE(m_searcher.SearchRoadTrafficData(data, kLogin, condition));
    EXPECT_EQ((_ErrorCode{1, static_cast<int>(NVX_ERR_TIMEOUT)}), Foundry::Error::GetLastError());
    EXPECT_TRUE(log.Contains("NVX_FindPicture failed, the error code = 13."));
    EXPECT_EQ(0u, Closes()) << "nothing was opened";

    Foundry::Error::SetLastError(kStale);
    Site()->ScriptOutcome("NVX_FindNextPicture", Outcome::Success());
    Site()->ScriptOutcome("NVX_FindNextPicture", Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_FALSE(m_searcher.SearchRoadTrafficData(data, kLogin, condition)) << "status 1004 fails the query";
    EXPECT_EQ((_ErrorCode{1, 1004}), Foundry::Error::GetLastError());
    EXPECT_TRUE(log.Contains("Search RoadTraffic exception, the error coed = 1004."));
    EXPECT_EQ(1u, Closes());
}

TEST_F(RoadTrafficSearchTest, CapabilityCheckNamesItsOwnReason)
{
    struct Case
    {
        const char* what;
        int login;
        int type;
        bool supported;
        _ErrorCode error;
    };
    const Case cases[] = {
        {"vehicle detection listed", kLogin, 27, true, kStale},
        {"evidence listed", kLogin, 29, true, kStale},
        {"HVT not listed", kLogin, 28, false, {1, 23}},
        // Its own code, never one an earlier step left behind.
        {"a type the report does not know", kLogin, 31, false, {0, 3}},
        {"no login", -1, 27, false, kStale},
    };
    for (const Case& c : cases) {
        Foundry::Error::SetLastError(kStale);
        EXPECT_EQ(c.supported, m_searcher.IsSupportAbility(c.login, 1, c.type)) << c.what;
        EXPECT_EQ(c.error, Foundry::Error::GetLastError()) << c.what;
    }
    ASSERT_TRUE(Site()->SetCapability(kLogin, "JpegCaptureAbility", "<JpegCaptureAbility/>"));
    EXPECT_FALSE(m_searcher.IsSupportAbility(kLogin, 1, 27)) << "an empty list";
    EXPECT_EQ((_ErrorCode{1, 23}), Foundry::Error::GetLastError());
    Foundry::Error::SetLastError(kStale);
    EXPECT_FALSE(m_searcher.IsSupportAbility(kLogin + 100, 1, 27)) << "a device that does not answer";
    EXPECT_EQ(1, Foundry::Error::GetLastError().source) << "the capability library's code";
}

TEST_F(RoadTrafficSearchTest, RefusedStartsStartNothing)
{
    corvane::test::LogCapture log;
    auto noCamera = Request();
    noCamera.pCamera = nullptr;
    struct Case
    {
        const char* what;
        Corvane::SearchRoadTrafficDataParam request;
    };
    const Case cases[] = {
        {"no camera", noCamera},
        {"begin -1", Request(27, -1, kEnd)},
        {"begin after end", Request(27, kEnd, kBegin)},
    };
    for (const Case& c : cases) {
        Foundry::Error::SetLastError(kStale);
        EXPECT_FALSE(m_searcher.SearchRoadTrafficData(c.request)) << c.what;
        EXPECT_EQ((_ErrorCode{0, 3}), Foundry::Error::GetLastError()) << c.what;
    }
    m_camera.Record().Online = false;
    EXPECT_FALSE(m_searcher.SearchRoadTrafficData(Request())) << "offline, no storage server";
    EXPECT_EQ((_ErrorCode{0, 215}), Foundry::Error::GetLastError());
    EXPECT_TRUE(log.Contains("The Camera is not online."));
    EXPECT_TRUE(FindLogins().empty());
}

TEST_F(RoadTrafficSearchTest, OnlineCameraWithoutStorageServerIsAskedItself)
{
    const std::vector<std::string> expected = RawNames(kLogin, Condition(1));
    ASSERT_TRUE(m_searcher.SearchRoadTrafficData(Request()));
    EXPECT_EQ(kSucceeded, Finish().enumStateType);
    RoadTrafficDataStruct data;
    m_searcher.GetRoadTrafficData(data);
    EXPECT_EQ(expected, Names(data));
    EXPECT_EQ(kLogin, data.iLoginID);

    m_searcher.DisableParams();
    m_searcher.GetRoadTrafficData(data);
    EXPECT_TRUE(data.vecRecords.empty());
    EXPECT_EQ(-1, data.iLoginID);
    EXPECT_FALSE(m_searcher.IsEnable());
}

TEST_F(RoadTrafficSearchTest, EqualBeginAndEndAreSearched)
{
    ASSERT_TRUE(m_searcher.SearchRoadTrafficData(Request(27, kBegin, kBegin)));
    EXPECT_EQ(kSucceeded, Finish().enumStateType);
    RoadTrafficDataStruct data;
    m_searcher.GetRoadTrafficData(data);
    EXPECT_EQ(kLogin, data.iLoginID);
}

TEST_F(RoadTrafficSearchTest, StorageServerWithPicturesSparesTheDevice)
{
    RecordOnStorageServer();
    const std::vector<std::string> expected = RawNames(kServerLogin, Condition(kServerChannel));
    ASSERT_FALSE(expected.empty());
    Site()->ClearJournal();
    ASSERT_TRUE(m_searcher.SearchRoadTrafficData(Request()));
    EXPECT_EQ(kSucceeded, Finish().enumStateType);
    RoadTrafficDataStruct data;
    m_searcher.GetRoadTrafficData(data);
    EXPECT_EQ(expected, Names(data));
    EXPECT_EQ(kServerLogin, data.iLoginID);
    EXPECT_EQ((std::vector<int>{kServerLogin}), FindLogins());
}

TEST_F(RoadTrafficSearchTest, StorageServerThatFailsHandsOverToTheDevice)
{
    RecordOnStorageServer();
    Site()->ClearJournal();
    Site()->ScriptOutcome("NVX_FindPicture", Outcome::Failure(NVX_ERR_TIMEOUT));
    ASSERT_TRUE(m_searcher.SearchRoadTrafficData(Request()));
    EXPECT_EQ(kSucceeded, Finish().enumStateType);
    RoadTrafficDataStruct data;
    m_searcher.GetRoadTrafficData(data);
    EXPECT_EQ(kLogin, data.iLoginID);
    EXPECT_FALSE(data.vecRecords.empty());
    EXPECT_EQ((std::vector<int>{kServerLogin, kLogin}), FindLogins());
}

TEST_F(RoadTrafficSearchTest, EachFailedStateCarriesTheCodeOfItsOwnStep)
{
    struct Case
    {
        const char* what;
        bool online;
        int type;
        _ErrorCode expected;
    };
    const Case cases[] = {
        {"offline camera, storage server fails", false, 27, {1, 7}},
        {"device lacks the event", true, 28, {1, 23}},
        // The storage server's timeout must not be what this failure shows.
        {"unknown picture type after the storage server failed", true, 31, {0, 3}},
    };
    RecordOnStorageServer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStateLog log;
        m_searcher.SyncUnregisterObserver(&m_log);
        m_searcher.RegisterObserver(&log);
        m_camera.Record().Online = c.online;
        Site()->ScriptOutcome("NVX_FindPicture", Outcome::Failure(NVX_ERR_TIMEOUT));
        ASSERT_TRUE(m_searcher.SearchRoadTrafficData(Request(c.type)));
        const auto& states = log.WaitForFinal();
        ASSERT_EQ(2u, states.size());
        EXPECT_EQ(kFailed, states[1].enumStateType);
        EXPECT_EQ(c.expected, ErrorOf(states[1]));
        RoadTrafficDataStruct data;
        m_searcher.GetRoadTrafficData(data);
        EXPECT_TRUE(data.vecRecords.empty());
        m_searcher.SyncUnregisterObserver(&log);
        m_searcher.RegisterObserver(&m_log);
    }
}

TEST_F(RoadTrafficSearchTest, InterruptDuringTheFetchLoopDropsEverything)
{
    // The device holds its third answer until the test has interrupted.
    std::promise<void> fetching;
    std::promise<void> interrupted;
    std::shared_future<void> resume = interrupted.get_future().share();
    std::atomic<int> fetches{0};
    Site()->SetCallDelay([&, resume](const std::string& function) {
        if (function == "NVX_FindNextPicture" && ++fetches == 3) {
            fetching.set_value();
            resume.wait();
        }
    });
    ASSERT_TRUE(m_searcher.SearchRoadTrafficData(Request()));
    fetching.get_future().wait();
    m_searcher.InterruptSearch();
    interrupted.set_value();

    const auto final = Finish();
    EXPECT_EQ(kInterrupted, final.enumStateType);
    EXPECT_EQ((_ErrorCode{0, 0}), ErrorOf(final));
    RoadTrafficDataStruct data;
    m_searcher.GetRoadTrafficData(data);
    EXPECT_TRUE(data.vecRecords.empty());
    EXPECT_EQ(-1, data.iLoginID);
    EXPECT_EQ(1u, Closes());
}

class RoadTrafficControllerTest : public RoadTrafficSearchTest
{
protected:
    RoadTrafficControllerTest()
    {
        Information()->ClearEventList();
        const auto note = [this](const char* what) {
            return [this, what](uint id) {
                m_signals.push_back(what + (":" + std::to_string(id)));
                if (std::string(what) == "complete")
                    m_complete = true;
            };
        };
        QObject::connect(&m_controller, &CSearchRoadTrafficDataController::SignalSearchStart, note("start"));
        QObject::connect(&m_controller, &CSearchRoadTrafficDataController::SignalSearchFailed, note("failed"));
        QObject::connect(&m_controller, &CSearchRoadTrafficDataController::SignalSearchSucc, note("succ"));
        QObject::connect(&m_controller, &CSearchRoadTrafficDataController::SignalSearchInterrupt, note("interrupt"));
        QObject::connect(&m_controller, &CSearchRoadTrafficDataController::SignalSearchComplete, note("complete"));
    }
    ~RoadTrafficControllerTest() override
    {
        Information()->CloseAllNotices();
        Information()->ClearEventList();
    }

    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    // Lets the search's states reach the GUI thread; the search ends on its
    // own, so this only hands the loops their turn until it has.
    void Deliver()
    {
        for (int turn = 0; !m_complete && turn < 100000; ++turn) {
            corvane::test::WaitForLoop(*corvane::test::CRunningLoops::Notify());
            QCoreApplication::sendPostedEvents();
            std::this_thread::yield();
        }
        ASSERT_TRUE(m_complete);
    }

    CSearchRoadTrafficDataController m_controller;
    std::vector<std::string> m_signals;
    bool m_complete = false;
};

TEST_F(RoadTrafficControllerTest, NoCameraChangesNothing)
{
    EXPECT_FALSE(m_controller.SearchRoadTrafficData(nullptr, kBegin, kEnd, 27, "", 255));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_signals.empty());
    EXPECT_TRUE(Information()->GetEventList().isEmpty());
    EXPECT_EQ(nullptr, m_controller.GetCamera());
}

TEST_F(RoadTrafficControllerTest, RefusedStartShowsItsBoxAndEmitsThreeSignals)
{
    EXPECT_FALSE(m_controller.SearchRoadTrafficData(&m_camera, kEnd, kBegin, 27, "", 255));
    EXPECT_EQ((std::vector<std::string>{"start:5", "failed:5", "complete:5"}), m_signals);
    EXPECT_EQ(1, Information()->GetEventList().size());
    EXPECT_FALSE(m_controller.IsSearching());
    EXPECT_EQ(&m_camera, m_controller.GetCamera());
    EXPECT_EQ(5u, m_controller.GetCameraStruct().CameraID);
}

TEST_F(RoadTrafficControllerTest, SuccessGivesTheResultOnlyOnceTheSearchHasEnded)
{
    const std::vector<std::string> expected = RawNames(kLogin, Condition(1));
    ASSERT_TRUE(m_controller.SearchRoadTrafficData(&m_camera, kBegin, kEnd, 27, "", 255));
    EXPECT_TRUE(m_controller.IsSearching());
    RoadTrafficDataStruct data;
    data.iLoginID = 77;
    m_controller.GetRoadTrafficData(data);
    EXPECT_TRUE(data.vecRecords.empty());
    EXPECT_EQ(-1, data.iLoginID);

    Deliver();
    EXPECT_EQ((std::vector<std::string>{"start:5", "succ:5", "complete:5"}), m_signals);
    EXPECT_FALSE(m_controller.IsSearching());
    m_controller.GetRoadTrafficData(data);
    EXPECT_EQ(expected, Names(data));
    EXPECT_EQ(kLogin, data.iLoginID);
    EXPECT_TRUE(Information()->GetEventList().isEmpty());

    m_controller.Clear();
    EXPECT_EQ(nullptr, m_controller.GetCamera());
    m_controller.GetRoadTrafficData(data);
    EXPECT_TRUE(data.vecRecords.empty());
}

TEST_F(RoadTrafficControllerTest, DeviceFailureShowsTheFrameworkBox)
{
    ASSERT_TRUE(m_controller.SearchRoadTrafficData(&m_camera, kBegin, kEnd, 28, "", 255));
    Deliver();
    EXPECT_EQ((std::vector<std::string>{"start:5", "failed:5", "complete:5"}), m_signals);
    EXPECT_EQ(1, Information()->GetEventList().size());
    EXPECT_EQ("Failed to search data.", m_controller.GetSearchFailedUiInfo().toStdString());
}

}  // namespace road_traffic_search_test
