#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/RunningLoops.h"
#include "tests/platform/Rewindcore/RewindcoreSite.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportSearchFixture.h"

namespace face_capture_search_test {

using Corvane::CSearchFaceCaptureDataCamera;
using Corvane::CSearchFaceCaptureDataController;
using Corvane::FaceCaptureDataStruct;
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
constexpr char kGuid[] = "GUID-FACE";
constexpr int kServerLogin = 40;
constexpr char kServerGuid[] = "SS-FACE";
constexpr int kServerChannel = 38;  // first digital channel 33, entry 5
constexpr std::int64_t kBegin = 1773014400;
constexpr std::int64_t kEnd = 1773100800;
constexpr char kFullVca[] =
    "<VcaAbility><isSupport>true</isSupport><isSupportFaceCaptureStatistics>true</isSupportFaceCaptureStatistics>"
    "</VcaAbility>";
constexpr char kVcaWithoutStatistics[] = "<VcaAbility><isSupport>true</isSupport></VcaAbility>";

// A camera device and a storage server that records its channel 1 as
// channel 38, both known to the client's device registry.
class FaceCaptureSiteTest : public ::testing::Test
{
protected:
    FaceCaptureSiteTest() : m_camera(corvane::test::ReportCameraRecord(kLogin, "Entrance", "10.0.0.31", 8000)) {}

    void SetUp() override
    {
        BuildSite();
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_manager);
    }

    static void BuildSite()
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLogin, DeviceInfo{kGuid, "Entrance Camera", "10.0.0.31", 8000, 2}));
        DeviceInfo server{kServerGuid, "Storage", "10.0.0.50", 8000, 64};
        server.startChannelNo = 33;
        ASSERT_TRUE(Site()->AddDevice(kServerLogin, server));
        const std::size_t device = 84 + 296 * 3;
        const std::size_t stream = 19028 + 496 * 5;
        simsite::ConfigPatch patch{
            {device, 1}, {device + 260, 8000 & 0xff}, {device + 261, 8000 >> 8}, {stream + 5, 4}, {stream + 6, 1}};
        const std::string address = "10.0.0.31";
        for (std::size_t i = 0; i < address.size(); ++i)
            patch[device + 116 + i] = static_cast<std::uint8_t>(address[i]);
        ASSERT_TRUE(Site()->Config().SetInitial(kServerGuid, NVX_GET_IPPARACFG_V40, 0, 0, patch));
        // A stale code from an earlier call must never be what a failure reports.
        Foundry::Error::SetLastError({0, 99});
    }
    void TearDown() override
    {
        Site()->SetCallDelay({});
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site()->Reset();
    }

    static CSite* Site() { return CSite::Instance(); }

    static void SetAddInfo(bool on)
    {
        ASSERT_TRUE(Site()->Config().SetInitial(kServerGuid, 1290, kServerChannel, 0, {{68, on ? 1 : 0}}));
    }

    // The logins the statistics were asked of, in order, with the channel of each condition.
    static std::vector<std::string> Queries()
    {
        std::vector<std::string> queries;
        for (const simsite::SdkCall& call : Site()->GetCalls("NVX_StartRemoteConfig")) {
            const std::string& hex = call.arguments[2];
            queries.push_back(call.arguments[0] + "/" + std::to_string(std::stoi(hex.substr(8, 2), nullptr, 16)) +
                              (hex.substr(34, 2) == "07" ? "" : " without the mask"));
        }
        return queries;
    }

    corvane::test::CErrorTextController m_client;
    corvane::test::CRunningLoops m_loops;
    DevicePlugins::CMarbDeviceManager m_manager{*CSite::Instance()};
    rewindcore_site::CSiteCamera m_camera;
};

class FaceCaptureSearchTest : public FaceCaptureSiteTest
{
protected:
    void SetUp() override
    {
        FaceCaptureSiteTest::SetUp();
        m_searcher.RegisterObserver(&m_log);
    }
    void TearDown() override
    {
        m_searcher.SyncUnregisterObserver(&m_log);
        FaceCaptureSiteTest::TearDown();
    }

    Corvane::SearchFaceCaptureDataParam Day(std::int64_t begin = kBegin, std::int64_t end = kEnd, int reportType = 1)
    {
        Corvane::SearchFaceCaptureDataParam param;
        param.pCamera = &m_camera;
        param.tBegin = begin;
        param.tEnd = end;
        param.nReportType = reportType;
        return param;
    }

    FaceCaptureDataStruct Stored() const
    {
        FaceCaptureDataStruct data;
        data.vecStatistics.resize(1);  // emptied by the read
        m_searcher.GetFaceCaptureData(data);
        return data;
    }

    CSearchFaceCaptureDataCamera m_searcher;
    CStateLog m_log;
};

TEST_F(FaceCaptureSearchTest, ARefusedStartSetsItsCodeAndStartsNothing)
{
    struct Case
    {
        const char* what;
        bool camera;
        std::int64_t begin;
        std::int64_t end;
        bool online;
        const char* storageServer;
        _ErrorCode expected;
    };
    const Case cases[] = {
        {"begin equal to end", true, kBegin, kBegin, true, "", {0, 3}},
        {"begin after end", true, kEnd, kBegin, true, "", {0, 3}},
        {"begin -1", true, -1, kEnd, true, "", {0, 3}},
        {"no camera", false, kBegin, kEnd, true, "", {0, 3}},
        {"offline, no storage server", true, kBegin, kEnd, false, "", {0, 215}},
        {"offline, storage server that does not hold it", true, kBegin, kEnd, false, "NO-SUCH-SERVER", {0, 215}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_camera.Record().Online = c.online;
        m_camera.Record().StorageServerGUID = c.storageServer;
        Site()->ClearJournal();
        Corvane::SearchFaceCaptureDataParam param = Day(c.begin, c.end);
        if (!c.camera)
            param.pCamera = nullptr;
        EXPECT_FALSE(m_searcher.SearchFaceCaptureData(param));
        EXPECT_EQ(c.expected, Foundry::Error::GetLastError());
        EXPECT_TRUE(Queries().empty());
    }
    m_loops.Flush();
    EXPECT_TRUE(m_log.States().empty()) << "no search thread ran";
}

TEST_F(FaceCaptureSearchTest, TheSearchAsksTheStorageServerOrTheDeviceAsItsSettingsSay)
{
    struct Case
    {
        const char* what;
        bool online;
        const char* storageServer;
        bool addInfo;
        bool serverFails;
        const char* vca;  // null: the device offers no VCA document
        int finalState;
        _ErrorCode error;
        std::vector<std::string> queries;
    };
    const std::string device = std::to_string(kLogin) + "/1";
    const std::string server = std::to_string(kServerLogin) + "/38";
    const Case cases[] = {
        {"no storage server: the device without a capability check",
         true,
         "",
         false,
         false,
         nullptr,
         kSucceeded,
         {0, 0},
         {device}},
        {"flag cleared: the device without a capability check",
         true,
         kServerGuid,
         false,
         false,
         nullptr,
         kSucceeded,
         {0, 0},
         {device}},
        {"storage server with records: the device is not asked",
         true,
         kServerGuid,
         true,
         false,
         nullptr,
         kSucceeded,
         {0, 0},
         {server}},
        {"offline camera held by the storage server",
         false,
         kServerGuid,
         true,
         false,
         nullptr,
         kSucceeded,
         {0, 0},
         {server}},
        {"storage server fails: the capable device answers",
         true,
         kServerGuid,
         true,
         true,
         kFullVca,
         kSucceeded,
         {0, 0},
         {server, device}},
        {"storage server fails: a device without the statistics flag",
         true,
         kServerGuid,
         true,
         true,
         kVcaWithoutStatistics,
         kFailed,
         {1, 23},
         {server}},
        {"storage server fails: a device without VCA",
         true,
         kServerGuid,
         true,
         true,
         nullptr,
         kFailed,
         {1, 23},
         {server}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStateLog log;
        m_searcher.SyncUnregisterObserver(&m_log);
        m_searcher.RegisterObserver(&log);
        BuildSite();
        m_camera.Record().Online = c.online;
        m_camera.Record().StorageServerGUID = c.storageServer;
        SetAddInfo(c.addInfo);
        if (c.serverFails)
            Site()->Config().SetFault(kServerGuid, NVX_GET_FACECAPTURE_STATISTICS, {NVX_ERR_TIMEOUT, 0});
        if (c.vca) {
            ASSERT_TRUE(Site()->SetCapability(kLogin, "VcaAbility", c.vca));
        }
        Site()->ClearJournal();

        ASSERT_TRUE(m_searcher.SearchFaceCaptureData(Day()));
        const auto& states = log.WaitForFinal();
        ASSERT_EQ(2u, states.size());
        EXPECT_EQ(kStarted, states[0].enumStateType);
        EXPECT_EQ(c.finalState, states[1].enumStateType);
        EXPECT_EQ(c.error, (_ErrorCode{states[1].iErrorModule, states[1].iErrorCode}));
        EXPECT_EQ(5u, states[1].struCamera.CameraID);
        EXPECT_EQ(c.queries, Queries());
        EXPECT_EQ(c.finalState == kSucceeded ? 24u : 0u, Stored().vecStatistics.size());
        EXPECT_EQ(Site()->GetCalls("NVX_StartRemoteConfig").size() - (c.serverFails ? 1 : 0),
                  Site()->GetCalls("NVX_StopRemoteConfig").size())
            << "every query opened is stopped";
        m_searcher.SyncUnregisterObserver(&log);
        m_searcher.RegisterObserver(&m_log);
    }
}

TEST_F(FaceCaptureSearchTest, ADeviceNotLoggedInFailsWithItsOwnCode)
{
    m_camera.Record().UserID = -1;
    m_camera.Record().StorageServerGUID.clear();
    Site()->ClearJournal();

    ASSERT_TRUE(m_searcher.SearchFaceCaptureData(Day()));
    const auto& states = m_log.WaitForFinal();
    ASSERT_EQ(2u, states.size());
    EXPECT_EQ(kFailed, states[1].enumStateType);
    EXPECT_EQ((_ErrorCode{1, static_cast<int>(NVX_ERR_NOT_CONNECTED)}),
              (_ErrorCode{states[1].iErrorModule, states[1].iErrorCode}))
        << "not the stale code the fixture left";
    EXPECT_TRUE(Queries().empty());
}

TEST_F(FaceCaptureSearchTest, TheStatisticsQueryEndsOnTheDevicesOwnStatus)
{
    tagNVX_FACECAPTURE_STATISTICS_COND cond{};
    cond.dwSize = sizeof cond;
    cond.dwChannel = 1;
    cond.struStartTime = {2026, 3, 9, 0, 0, 0, 0};
    cond.byReportType = 1;
    FaceCaptureDataStruct data;

    ASSERT_TRUE(m_searcher.SearchFaceCaptureData(data, kLogin, cond));
    ASSERT_EQ(24u, data.vecStatistics.size());
    EXPECT_EQ(312u, data.vecStatistics[0].dwSize);
    EXPECT_EQ(5, data.vecStatistics[5].struStartTime.byHour) << "in the device's order";
    EXPECT_EQ((std::vector<std::string>{"21/1"}), Queries()) << "the mask is set on the copy sent";

    cond.byReportType = 0;  // a period of no slots: not ready, then finished with nothing
    data.vecStatistics.resize(3);
    EXPECT_TRUE(m_searcher.SearchFaceCaptureData(data, kLogin, cond));
    EXPECT_TRUE(data.vecStatistics.empty());

    cond.byReportType = 1;
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Failure(NVX_ERR_NOT_SUPPORT));
    EXPECT_FALSE(m_searcher.SearchFaceCaptureData(data, kLogin, cond));
    EXPECT_EQ((_ErrorCode{1, 1003}), Foundry::Error::GetLastError()) << "the status itself is the code";

    Site()->ScriptOutcome("NVX_StartRemoteConfig", Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_FALSE(m_searcher.SearchFaceCaptureData(data, kLogin, cond));
    EXPECT_EQ((_ErrorCode{1, static_cast<int>(NVX_ERR_TIMEOUT)}), Foundry::Error::GetLastError());

    Foundry::Error::SetLastError({0, 99});
    Site()->ClearJournal();
    EXPECT_FALSE(m_searcher.SearchFaceCaptureData(data, -1, cond));
    EXPECT_EQ((_ErrorCode{1, static_cast<int>(NVX_ERR_NOT_CONNECTED)}), Foundry::Error::GetLastError())
        << "no login: nothing asked, and its own code rather than the one left before";
    EXPECT_TRUE(Queries().empty());
}

TEST_F(FaceCaptureSearchTest, AnInterruptWhileRecordsArriveDropsThemAndStopsTheQuery)
{
    std::promise<void> reached;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> fetches{0};
    Site()->SetCallDelay([&](const std::string& function) {
        if (function == "NVX_GetNextRemoteConfig" && ++fetches == 3) {
            reached.set_value();
            released.wait();
        }
    });
    ASSERT_TRUE(m_searcher.SearchFaceCaptureData(Day()));
    reached.get_future().wait();
    EXPECT_TRUE(Stored().vecStatistics.empty()) << "read while the device answers: no lock held across it";
    m_searcher.ClearData();
    m_searcher.InterruptSearch();
    release.set_value();

    const auto& states = m_log.WaitForFinal();
    ASSERT_EQ(2u, states.size());
    EXPECT_EQ(kInterrupted, states[1].enumStateType);
    EXPECT_TRUE(Stored().vecStatistics.empty());
    EXPECT_EQ(1u, Site()->GetCalls("NVX_StopRemoteConfig").size());
    EXPECT_EQ(3, fetches.load()) << "no fetch after the interrupt";
}

TEST_F(FaceCaptureSearchTest, DisablingForgetsTheResult)
{
    ASSERT_TRUE(m_searcher.SearchFaceCaptureData(Day()));
    m_log.WaitForFinal();
    ASSERT_EQ(24u, Stored().vecStatistics.size());
    EXPECT_TRUE(m_searcher.IsEnable());
    m_searcher.DisableParams();
    EXPECT_TRUE(Stored().vecStatistics.empty());
    EXPECT_FALSE(m_searcher.IsEnable());
}

class FaceCaptureControllerTest : public FaceCaptureSiteTest
{
protected:
    FaceCaptureControllerTest()
    {
        Information()->ClearEventList();
        const auto note = [this](const char* what) {
            return [this, what](uint id) {
                m_signals.push_back(what + (":" + std::to_string(id)));
                m_complete = m_complete || std::string(what) == "complete";
            };
        };
        QObject::connect(&m_controller, &CSearchFaceCaptureDataController::SignalSearchStart, note("start"));
        QObject::connect(&m_controller, &CSearchFaceCaptureDataController::SignalSearchFailed, note("failed"));
        QObject::connect(&m_controller, &CSearchFaceCaptureDataController::SignalSearchSucc, note("succ"));
        QObject::connect(&m_controller, &CSearchFaceCaptureDataController::SignalSearchInterrupt, note("interrupt"));
        QObject::connect(&m_controller, &CSearchFaceCaptureDataController::SignalSearchComplete, note("complete"));
    }
    ~FaceCaptureControllerTest() override
    {
        Information()->CloseAllNotices();
        Information()->ClearEventList();
    }

    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    void Deliver() { corvane::test::DeliverUntil(m_complete); }
    // Holds the device's first statistics query until Release.
    void HoldFirstQuery() { m_gate.Hold("NVX_StartRemoteConfig"); }
    void WaitUntilHeld() { m_gate.WaitUntilHeld(); }
    void Release() { m_gate.Release(); }

    CSearchFaceCaptureDataController m_controller;
    std::vector<std::string> m_signals;
    bool m_complete = false;
    corvane::test::CCallGate m_gate;
};

TEST_F(FaceCaptureControllerTest, ASearchReportsOnceAndKeepsItsConditions)
{
    EXPECT_EQ(-1, m_controller.GetGroupID()) << "never searched";
    EXPECT_EQ(-1, m_controller.GetBeginTime());
    EXPECT_EQ(-1, m_controller.GetEndTime());

    ASSERT_TRUE(m_controller.SearchFaceCaptureData(&m_camera, kBegin, kEnd, 1, 12, false));
    EXPECT_TRUE(m_controller.IsSearching());
    Deliver();

    EXPECT_EQ((std::vector<std::string>{"start:5", "succ:5", "complete:5"}), m_signals);
    EXPECT_FALSE(m_controller.IsSearching());
    FaceCaptureDataStruct data;
    m_controller.GetFaceCaptureData(data);
    EXPECT_EQ(24u, data.vecStatistics.size());
    EXPECT_EQ(&m_camera, m_controller.GetCamera());
    EXPECT_EQ(5u, m_controller.GetCameraStruct().CameraID);
    EXPECT_EQ(kBegin, m_controller.GetBeginTime());
    EXPECT_EQ(kEnd, m_controller.GetEndTime());
    EXPECT_EQ(12, m_controller.GetGroupID());
    EXPECT_TRUE(Information()->GetEventList().isEmpty());

    m_controller.Clear();
    m_controller.GetFaceCaptureData(data);
    EXPECT_TRUE(data.vecStatistics.empty());
    EXPECT_EQ(nullptr, m_controller.GetCamera());
    EXPECT_EQ(-1, m_controller.GetBeginTime());
    EXPECT_EQ(-1, m_controller.GetEndTime());
    EXPECT_EQ(12, m_controller.GetGroupID()) << "the group stays";
}

TEST_F(FaceCaptureControllerTest, ARefusedStartShowsItsErrorAndEndsAtOnce)
{
    EXPECT_FALSE(m_controller.SearchFaceCaptureData(&m_camera, kBegin, kBegin, 1, 3, true));
    EXPECT_EQ((std::vector<std::string>{"start:5", "failed:5", "complete:5"}), m_signals);
    EXPECT_FALSE(m_controller.IsSearching());
    const QStringList events = Information()->GetEventList();
    ASSERT_EQ(1, events.size());
    EXPECT_TRUE(events.first().startsWith("Entrance Failed to search data.")) << events.first().toStdString();
    EXPECT_EQ(kBegin, m_controller.GetBeginTime()) << "kept also for a start that fails";
    EXPECT_EQ(3, m_controller.GetGroupID());

    m_signals.clear();
    EXPECT_FALSE(m_controller.SearchFaceCaptureData(nullptr, kBegin, kEnd, 1, 4, false));
    EXPECT_TRUE(m_signals.empty()) << "no camera: nothing happens";
    EXPECT_EQ(1, Information()->GetEventList().size());
    EXPECT_EQ(3, m_controller.GetGroupID());
}

TEST_F(FaceCaptureControllerTest, ADeviceFailureReachesTheErrorBoxThroughTheNotifyLoop)
{
    Site()->ScriptOutcome("NVX_StartRemoteConfig", Outcome::Failure(NVX_ERR_TIMEOUT));
    ASSERT_TRUE(m_controller.SearchFaceCaptureData(&m_camera, kBegin, kEnd, 1, 0, false));
    Deliver();
    EXPECT_EQ((std::vector<std::string>{"start:5", "failed:5", "complete:5"}), m_signals);
    ASSERT_EQ(1, Information()->GetEventList().size());
    FaceCaptureDataStruct data;
    m_controller.GetFaceCaptureData(data);
    EXPECT_TRUE(data.vecStatistics.empty());
}

TEST_F(FaceCaptureControllerTest, ARestartWhileTheDeviceAnswersEndsOnceForTheNewSearch)
{
    HoldFirstQuery();
    ASSERT_TRUE(m_controller.SearchFaceCaptureData(&m_camera, kBegin, kEnd, 1, 1, false));
    WaitUntilHeld();
    // Whether the held search ends interrupted or answered, its states are stale.
    std::thread release([this] { Release(); });
    ASSERT_TRUE(m_controller.SearchFaceCaptureData(&m_camera, kBegin, kEnd, 1, 2, false));
    release.join();
    Deliver();
    corvane::test::WaitForLoop(*corvane::test::CRunningLoops::Notify());
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ((std::vector<std::string>{"start:5", "succ:5", "complete:5"}), m_signals);
    EXPECT_FALSE(m_controller.IsSearching());
    FaceCaptureDataStruct data;
    m_controller.GetFaceCaptureData(data);
    EXPECT_EQ(24u, data.vecStatistics.size());
    EXPECT_EQ(2, m_controller.GetGroupID());
}

}  // namespace face_capture_search_test
