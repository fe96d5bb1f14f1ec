#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "libFoundry/Error.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/RunningLoops.h"
#include "support/BuildPaths.h"
#include "tests/platform/Rewindcore/RewindcoreSite.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportSearchFixture.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/SearchPeopleCountingDataController.h"

namespace people_counting_search_test {

using Corvane::CSearchPeopleCountingDataCamera;
using Corvane::CSearchPeopleCountingDataController;
using Corvane::PeopleCountingDataStruct;
using Foundry::Error::_ErrorCode;
using simsite::CSite;
using simsite::DeviceInfo;
using simsite::Outcome;
using CStateLog = corvane::test::CSearchStateLog;
using corvane::test::kFailed;
using corvane::test::kInterrupted;
using corvane::test::kStarted;
using corvane::test::kSucceeded;

constexpr int kLogin = 23;
constexpr char kGuid[] = "GUID-COUNT";
constexpr int kServerLogin = 41;
constexpr char kServerGuid[] = "SS-COUNT";
constexpr int kServerChannel = 38;
// 2026-03-09, one day.
constexpr std::int64_t kBegin = 1773014400;
constexpr std::int64_t kEnd = kBegin + 86399;

constexpr char kGeneralOnly[] = "<VcaAbility><isSupport>true</isSupport></VcaAbility>";
constexpr char kSmartKind[] =
    "<VcaAbility><isSupportPeopleCounting>true</isSupportPeopleCounting><AnalysisKinds>smart</AnalysisKinds>"
    "</VcaAbility>";
constexpr char kProfessionalKind[] =
    "<VcaAbility><isSupportPeopleCounting>true</isSupportPeopleCounting>"
    "<AnalysisKinds>professionalIntelligence</AnalysisKinds></VcaAbility>";
constexpr char kNoKinds[] = "<VcaAbility><isSupportPeopleCounting>true</isSupportPeopleCounting></VcaAbility>";
constexpr char kBasicCounts[] =
    "<BasicCapability><isSupportPeopleCounting>true</isSupportPeopleCounting>"
    "</BasicCapability>";

// A camera device and a storage server that records its channel 1 as
// channel 38, both known to the client's device registry.
class PeopleCountingSiteTest : public ::testing::Test
{
protected:
    PeopleCountingSiteTest() : m_camera(corvane::test::ReportCameraRecord(kLogin, "Lobby", "10.0.0.33", 8000)) {}

    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLogin, DeviceInfo{kGuid, "Lobby Camera", "10.0.0.33", 8000, 2}));
        DeviceInfo server{kServerGuid, "Archive", "10.0.0.51", 8000, 64};
        server.startChannelNo = 33;
        server.recordings = {{kServerChannel, kGuid, 1}};
        ASSERT_TRUE(Site()->AddDevice(kServerLogin, server));
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_manager);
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

    // The logins the counts were asked of, in order, each with the condition's channel.
    static std::vector<std::string> Queries()
    {
        std::vector<std::string> queries;
        for (const simsite::SdkCall& call : Site()->GetCalls("NVX_StartRemoteConfig")) {
            const std::string& hex = call.arguments[2];
            queries.push_back(call.arguments[0] + "/" + std::to_string(std::stoi(hex.substr(8, 2), nullptr, 16)));
        }
        return queries;
    }

    corvane::test::CErrorTextController m_client;
    corvane::test::CRunningLoops m_loops;
    DevicePlugins::CMarbDeviceManager m_manager{*CSite::Instance()};
    rewindcore_site::CSiteCamera m_camera;
};

class PeopleCountingSearchTest : public PeopleCountingSiteTest
{
protected:
    Corvane::SearchPeopleCountingDataParam Day(bool smart)
    {
        Corvane::SearchPeopleCountingDataParam param;
        param.pCamera = &m_camera;
        param.tBegin = kBegin;
        param.tEnd = kEnd;
        param.nReportType = NVX_REPORT_DAY;
        param.bSmartCapability = smart;
        return param;
    }

    PeopleCountingDataStruct Stored(const CSearchPeopleCountingDataCamera& searcher) const
    {
        PeopleCountingDataStruct data;
        data.vecRecords.resize(1);  // emptied by the read
        searcher.GetPeopleCountingData(data);
        return data;
    }
};

// A camera whose capability only has the general analysis flag counts no
// people: it fails instead of answering zeros, and the device is not asked.
TEST_F(PeopleCountingSearchTest, TheCapabilityDecidesWhetherTheDeviceIsAskedAndHowItFails)
{
    struct Case
    {
        const char* what;
        const char* vca;
        const char* basic;
        bool smart;
        int finalState;
        _ErrorCode error;
        std::size_t records;
    };
    const _ErrorCode none{0, 0};
    const _ErrorCode noCapability{1, 23};
    const Case cases[] = {
        {"the smart kind asked and listed", kSmartKind, "", true, kSucceeded, none, 24},
        {"the professional kind asked and listed", kProfessionalKind, "", false, kSucceeded, none, 24},
        {"smart asked, only professional listed", kProfessionalKind, "", true, kFailed, noCapability, 0},
        {"professional asked, only smart listed", kSmartKind, "", false, kFailed, noCapability, 0},
        {"the flag with no kinds listed", kNoKinds, kBasicCounts, true, kFailed, noCapability, 0},
        {"the basic flag alone", "", kBasicCounts, true, kSucceeded, none, 24},
        {"only the general flag", kGeneralOnly, "", false, kFailed, noCapability, 0},
        {"no capability at all", "", "", false, kFailed, noCapability, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Site()->SetCapability(kLogin, "VcaAbility", c.vca));
        ASSERT_TRUE(Site()->SetCapability(kLogin, "BasicCapability", c.basic));
        Site()->ClearJournal();
        CSearchPeopleCountingDataCamera searcher;
        CStateLog log;
        searcher.RegisterObserver(&log);

        ASSERT_TRUE(searcher.SearchPeopleCountingData(Day(c.smart)));
        const auto& states = log.WaitForFinal();
        ASSERT_EQ(2u, states.size());
        EXPECT_EQ(kStarted, states[0].enumStateType);
        EXPECT_EQ(c.finalState, states[1].enumStateType);
        EXPECT_EQ(c.error, (_ErrorCode{states[1].iErrorModule, states[1].iErrorCode}));
        EXPECT_EQ(c.finalState == kFailed, states[1].bCounting) << "a failure shows over the counting page";
        EXPECT_EQ(c.records, Stored(searcher).vecRecords.size());
        EXPECT_EQ(c.finalState == kSucceeded ? 1u : 0u, Queries().size()) << "a refused camera is not asked";
        searcher.SyncUnregisterObserver(&log);
    }
}

TEST_F(PeopleCountingSearchTest, TheStorageServerIsAskedFirstAndTheDeviceWhenItGivesNothing)
{
    struct Case
    {
        const char* what;
        bool addInfo;
        bool serverFails;
        std::vector<std::string> queries;
    };
    const std::string device = std::to_string(kLogin) + "/1";
    const std::string server = std::to_string(kServerLogin) + "/38";
    const Case cases[] = {
        {"the flag cleared: the device", false, false, {device}},
        {"the server answers: the device is not asked", true, false, {server}},
        {"the server fails: the device after it", true, true, {server, device}},
    };
    ASSERT_TRUE(Site()->SetCapability(kLogin, "BasicCapability", kBasicCounts));
    m_camera.Record().StorageServerGUID = kServerGuid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Site()->Config().SetInitial(kServerGuid, 1290, kServerChannel, 0, {{68, c.addInfo ? 1 : 0}}));
        Site()->Config().SetFault(kServerGuid, NVX_GET_PDC_RESULT, {c.serverFails ? NVX_ERR_TIMEOUT : 0u, 0});
        Site()->ClearJournal();
        CSearchPeopleCountingDataCamera searcher;
        CStateLog log;
        searcher.RegisterObserver(&log);
        ASSERT_TRUE(searcher.SearchPeopleCountingData(Day(false)));
        EXPECT_EQ(kSucceeded, log.WaitForFinal()[1].enumStateType);
        EXPECT_EQ(c.queries, Queries());
        EXPECT_EQ(24u, Stored(searcher).vecRecords.size());
        searcher.SyncUnregisterObserver(&log);
    }
}

TEST_F(PeopleCountingSearchTest, AStatusOtherThanARecordOrTheEndFailsWithThatStatusAndKeepsNothing)
{
    ASSERT_TRUE(Site()->SetCapability(kLogin, "BasicCapability", kBasicCounts));
    CSearchPeopleCountingDataCamera searcher;
    tagNVX_PDC_QUERY_COND cond{};
    cond.dwSize = sizeof cond;
    cond.dwChannel = 1;
    cond.struStartTime = {2026, 3, 9, 0, 0, 0, 0};
    cond.byReportType = NVX_REPORT_DAY;
    PeopleCountingDataStruct data;
    ASSERT_TRUE(searcher.SearchPeopleCountingData(data, kLogin, cond));
    ASSERT_EQ(24u, data.vecRecords.size());
    EXPECT_EQ(284u, data.vecRecords[0].dwSize);
    EXPECT_EQ(7, data.vecRecords[7].struStartTime.byHour) << "in the device's order";

    // The third record's read fails: what came before is not kept.
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Success());
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Success());
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Success());
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Failure(NVX_ERR_NOT_SUPPORT));
    Site()->ClearJournal();
    EXPECT_FALSE(searcher.SearchPeopleCountingData(data, kLogin, cond));
    EXPECT_EQ((_ErrorCode{1, 1003}), Foundry::Error::GetLastError()) << "the status itself is the code";
    EXPECT_EQ(1u, Site()->GetCalls("NVX_StopRemoteConfig").size());

    CStateLog log;
    searcher.RegisterObserver(&log);
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Success());
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Success());
    Site()->ScriptOutcome("NVX_GetNextRemoteConfig", Outcome::Failure(NVX_ERR_NOT_SUPPORT));
    ASSERT_TRUE(searcher.SearchPeopleCountingData(Day(false)));
    const auto& states = log.WaitForFinal();
    EXPECT_EQ(kFailed, states[1].enumStateType);
    EXPECT_EQ((_ErrorCode{1, 1003}), (_ErrorCode{states[1].iErrorModule, states[1].iErrorCode}));
    EXPECT_TRUE(Stored(searcher).vecRecords.empty());
    searcher.SyncUnregisterObserver(&log);
}

// The GUI thread reads the result while the device answers: the result lock
// is taken only to keep the result, never across the device query.
TEST_F(PeopleCountingSearchTest, TheResultCanBeReadWhileTheDeviceAnswersAndAnInterruptStopsAtTheNextRecord)
{
    ASSERT_TRUE(Site()->SetCapability(kLogin, "BasicCapability", kBasicCounts));
    std::promise<void> reached;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> fetches{0};
    Site()->SetCallDelay([&](const std::string& function) {
        if (function == "NVX_GetNextRemoteConfig" && ++fetches == 4) {
            reached.set_value();
            released.wait();
        }
    });
    CSearchPeopleCountingDataCamera searcher;
    CStateLog log;
    searcher.RegisterObserver(&log);
    ASSERT_TRUE(searcher.SearchPeopleCountingData(Day(false)));
    reached.get_future().wait();
    EXPECT_TRUE(Stored(searcher).vecRecords.empty()) << "returned while the device is still answering";
    searcher.InterruptSearch();
    release.set_value();

    const auto& states = log.WaitForFinal();
    EXPECT_EQ(kInterrupted, states[1].enumStateType);
    EXPECT_TRUE(Stored(searcher).vecRecords.empty());
    EXPECT_EQ(4, fetches.load()) << "no read after the interrupt";
    EXPECT_EQ(1u, Site()->GetCalls("NVX_StopRemoteConfig").size());
    searcher.SyncUnregisterObserver(&log);
}

TEST_F(PeopleCountingSearchTest, ARefusedStartSetsItsCodeAndStartsNothing)
{
    CSearchPeopleCountingDataCamera searcher;
    Corvane::SearchPeopleCountingDataParam param = Day(false);
    param.tEnd = param.tBegin;
    EXPECT_FALSE(searcher.SearchPeopleCountingData(param));
    EXPECT_EQ((_ErrorCode{0, 3}), Foundry::Error::GetLastError());
    m_camera.Record().Online = false;
    EXPECT_FALSE(searcher.SearchPeopleCountingData(Day(false)));
    EXPECT_EQ((_ErrorCode{0, 215}), Foundry::Error::GetLastError()) << "offline and no storage server";
    EXPECT_TRUE(Queries().empty());
}

// The demo site's counting cameras, one a camera of its own and one a channel
// of a recorder, answer both counting reports (the smart and the professional
// analysis kind) with a day of counts.
TEST_F(PeopleCountingSearchTest, TheDemoSitesCountingCamerasAnswerBothReportsWithCounts)
{
    Site()->Reset();
    ASSERT_TRUE(simsite::CSiteFile::Load(*Site(), corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    const struct
    {
        const char* device;
        int channel;
    } cameras[] = {{"Hall Sensor Camera", 1}, {"Campus Intelligent Recorder", 2}};
    for (const auto& camera : cameras) {
        const std::optional<DeviceInfo> device = Site()->FindDeviceByGUIDOrName(camera.device);
        ASSERT_TRUE(device) << camera.device;
        m_camera.Record().UserID = device->loginID;
        m_camera.Record().ChannelNo = camera.channel;
        for (const bool smart : {true, false}) {
            SCOPED_TRACE(std::string(camera.device) + (smart ? ", smart" : ", professional"));
            CSearchPeopleCountingDataCamera searcher;
            CStateLog log;
            searcher.RegisterObserver(&log);
            ASSERT_TRUE(searcher.SearchPeopleCountingData(Day(smart)));
            EXPECT_EQ(kSucceeded, log.WaitForFinal()[1].enumStateType);
            const PeopleCountingDataStruct data = Stored(searcher);
            EXPECT_EQ(24u, data.vecRecords.size());
            std::uint64_t entered = 0;
            for (const NVX_PDC_RESULT& record : data.vecRecords)
                entered += record.dwEnterNum;
            EXPECT_GT(entered, 0u);
            searcher.SyncUnregisterObserver(&log);
        }
    }
}

class PeopleCountingControllerTest : public PeopleCountingSiteTest
{
protected:
    PeopleCountingControllerTest()
    {
        const auto note = [this](const char* what) {
            return [this, what](uint id) {
                m_signals.push_back(what + (":" + std::to_string(id)));
                if (std::string(what) == "complete")
                    m_bComplete = true;
            };
        };
        QObject::connect(&m_controller, &CSearchPeopleCountingDataController::SignalSearchStart, note("start"));
        QObject::connect(&m_controller, &CSearchPeopleCountingDataController::SignalSearchFailed, note("failed"));
        QObject::connect(&m_controller, &CSearchPeopleCountingDataController::SignalSearchSucc, note("succ"));
        QObject::connect(&m_controller, &CSearchPeopleCountingDataController::SignalSearchComplete, note("complete"));
    }

    CSearchPeopleCountingDataController m_controller{nullptr};
    std::vector<std::string> m_signals;
    bool m_bComplete = false;
};

TEST_F(PeopleCountingControllerTest, ASearchKeepsItsGroupAndHandsTheRecordsOverOnceEnded)
{
    ASSERT_TRUE(Site()->SetCapability(kLogin, "BasicCapability", kBasicCounts));
    ASSERT_TRUE(m_controller.SearchPeopleCountingData(&m_camera, kBegin, kEnd, NVX_REPORT_DAY, 7, false));
    PeopleCountingDataStruct data;
    m_controller.GetPeopleCountingData(data);
    EXPECT_TRUE(data.vecRecords.empty()) << "nothing while it searches";
    corvane::test::DeliverUntil(m_bComplete);
    EXPECT_EQ((std::vector<std::string>{"start:5", "succ:5", "complete:5"}), m_signals);
    m_controller.GetPeopleCountingData(data);
    EXPECT_EQ(24u, data.vecRecords.size());
    EXPECT_EQ(7u, m_controller.GetGroupID());
    EXPECT_EQ(kBegin, m_controller.GetBeginTime());
    m_controller.Clear();
    EXPECT_EQ(7u, m_controller.GetGroupID()) << "Clear keeps the group";
    EXPECT_EQ(-1, m_controller.GetBeginTime());
    EXPECT_EQ("Failed to search data.", m_controller.GetSearchFailedUiInfo().toStdString());
}

TEST_F(PeopleCountingControllerTest, AStartTheSearcherRefusesIsReportedAtOnce)
{
    EXPECT_FALSE(m_controller.SearchPeopleCountingData(nullptr, kBegin, kEnd, NVX_REPORT_DAY, 7, false));
    EXPECT_TRUE(m_signals.empty()) << "no camera: nothing at all";
    EXPECT_FALSE(m_controller.SearchPeopleCountingData(&m_camera, kBegin, kBegin, NVX_REPORT_DAY, 7, false));
    EXPECT_EQ((std::vector<std::string>{"start:5", "failed:5", "complete:5"}), m_signals);
    EXPECT_FALSE(m_controller.IsSearching());
}

}  // namespace people_counting_search_test
