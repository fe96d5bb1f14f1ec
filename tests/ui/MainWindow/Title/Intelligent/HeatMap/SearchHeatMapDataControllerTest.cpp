#include "ui/MainWindow/Title/Intelligent/HeatMap/SearchHeatMapDataController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "SimulatedSite/Site.h"
#include "logical/RunningLoops.h"
#include "tests/platform/Rewindcore/RewindcoreSite.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportSearchFixture.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch.h"

namespace search_heat_map_data_controller_test {

using Corvane::CSearchHeatMapDataController;
using Corvane::HeatMapDataStruct;
using simsite::CSite;

constexpr int kLogin = 21;
constexpr long kBegin = 1773014400;
constexpr long kEnd = 1773100799;

class SearchHeatMapDataControllerTest : public ::testing::Test
{
protected:
    SearchHeatMapDataControllerTest() : m_camera(corvane::test::ReportCameraRecord(kLogin, "Lobby"))
    {
        Site()->Reset();
        EXPECT_TRUE(Site()->AddDevice(kLogin, simsite::DeviceInfo{"GUID-HEAT", "Heat", "10.0.0.31", 8000, 2}));
        EXPECT_TRUE(Site()->SetCapability(
            kLogin, "BasicCapability", "<BasicCapability><isSupportHeatMap>true</isSupportHeatMap></BasicCapability>"));
        Information()->ClearEventList();
        m_pController = std::make_unique<CSearchHeatMapDataController>(nullptr);
        for (const auto& [signal, name] :
             {std::pair{&CSearchHeatMapDataController::SignalSearchStart, "start"},
              std::pair{&CSearchHeatMapDataController::SignalSearchFailed, "failed"},
              std::pair{&CSearchHeatMapDataController::SignalSearchSucc, "succ"},
              std::pair{&CSearchHeatMapDataController::SignalSearchInterrupt, "interrupt"},
              std::pair{&CSearchHeatMapDataController::SignalSearchComplete, "complete"}}) {
            const std::string what = name;
            QObject::connect(m_pController.get(), signal, [this, what](uint id) {
                m_signals.push_back(what + ":" + std::to_string(id));
                m_bComplete = m_bComplete || what == "complete";
            });
        }
    }
    ~SearchHeatMapDataControllerTest() override
    {
        Release();
        m_pController.reset();
        Site()->SetCallDelay(nullptr);
        Information()->CloseAllNotices();
        Information()->ClearEventList();
        Site()->Reset();
    }

    static CSite* Site() { return CSite::Instance(); }
    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    void Deliver() { corvane::test::DeliverUntil(m_bComplete); }
    // Holds the device's heat-map answer until Release.
    void HoldAnswers() { m_gate.Hold("NVX_StartRemoteConfig"); }
    void WaitUntilHeld() { m_gate.WaitUntilHeld(); }
    void Release() { m_gate.Release(); }
    HeatMapDataStruct Data() const
    {
        HeatMapDataStruct data;
        data.mapTimeValues[77] = 1;  // emptied by the read
        m_pController->GetHeatMapData(data);
        return data;
    }

    corvane::test::CErrorTextController m_client;
    corvane::test::CRunningLoops m_loops;
    rewindcore_site::CSiteCamera m_camera;
    std::unique_ptr<CSearchHeatMapDataController> m_pController;
    std::vector<std::string> m_signals;
    bool m_bComplete = false;
    corvane::test::CCallGate m_gate;
};

TEST_F(SearchHeatMapDataControllerTest, ASearchEndsOnceWithItsDataAndItsConditionsKept)
{
    ASSERT_TRUE(m_pController->SearchHeatMapData(&m_camera, kBegin, kEnd, NVX_REPORT_DAY));
    EXPECT_TRUE(m_pController->IsSearching());
    Deliver();
    EXPECT_EQ((std::vector<std::string>{"start:5", "succ:5", "complete:5"}), m_signals);
    EXPECT_FALSE(m_pController->IsSearching());
    EXPECT_FALSE(Data().mapTimeValues.isEmpty());
    EXPECT_EQ(&m_camera, m_pController->GetCamera());
    EXPECT_EQ(5u, m_pController->GetCameraStruct().CameraID);
    EXPECT_EQ(kBegin, m_pController->GetBeginTime());
    EXPECT_EQ(kEnd, m_pController->GetEndTime());

    EXPECT_FALSE(m_pController->SearchHeatMapData(nullptr, 1, 2, NVX_REPORT_DAY));
    EXPECT_EQ(kBegin, m_pController->GetBeginTime()) << "no camera: nothing changes";
    EXPECT_FALSE(Data().mapTimeValues.isEmpty());

    m_pController->Clear();
    EXPECT_TRUE(Data().mapTimeValues.isEmpty());
    EXPECT_EQ(nullptr, m_pController->GetCamera());
    EXPECT_EQ(-1, m_pController->GetBeginTime());
    EXPECT_EQ(-1, m_pController->GetEndTime());
}

TEST_F(SearchHeatMapDataControllerTest, ARefusedStartShowsTheErrorThenEndsAtOnce)
{
    EXPECT_FALSE(m_pController->SearchHeatMapData(&m_camera, kBegin, kBegin, NVX_REPORT_DAY));
    EXPECT_EQ((std::vector<std::string>{"start:5", "failed:5", "complete:5"}), m_signals);
    EXPECT_FALSE(m_pController->IsSearching());
    const QStringList notices = Information()->GetEventList();
    ASSERT_EQ(1, notices.size());
    EXPECT_TRUE(notices.first().startsWith("Lobby Failed to search data.")) << notices.first().toStdString();
}

TEST_F(SearchHeatMapDataControllerTest, NoDataShowsWhileASearchRunsAndDestructionSendsNothingMore)
{
    ASSERT_TRUE(m_pController->SearchHeatMapData(&m_camera, kBegin, kEnd, NVX_REPORT_DAY));
    Deliver();
    ASSERT_FALSE(Data().mapTimeValues.isEmpty());

    HoldAnswers();
    m_bComplete = false;
    m_signals.clear();
    ASSERT_TRUE(m_pController->SearchHeatMapData(&m_camera, kBegin, kEnd, NVX_REPORT_DAY));
    WaitUntilHeld();
    EXPECT_TRUE(Data().mapTimeValues.isEmpty()) << "the earlier result is not shown during a search";

    std::thread release([this] { Release(); });
    m_pController.reset();  // interrupts and joins the search
    release.join();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_signals.empty() || m_signals == std::vector<std::string>{"start:5"})
        << "nothing after the controller went";
}

}  // namespace search_heat_map_data_controller_test
