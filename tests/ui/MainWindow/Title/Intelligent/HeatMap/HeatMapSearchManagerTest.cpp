#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "support/LogCapture.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"

namespace heat_map_search_manager_test {

using Corvane::CHeatMapSearchManager;
using Corvane::CReportSearchWait;
using Corvane::HeatMapDataStruct;

// 2026-03-09, one day.
constexpr long kBegin = 1773014400;
constexpr long kEnd = 1773100799;
constexpr char kDoor[] = "Door_Lobby Recorder";
constexpr char kDesk[] = "Desk_Lobby Recorder";
constexpr char kYard[] = "Yard_Lobby Recorder";
constexpr char kHeatMapCapable[] = "<VcaAbility><isSupportHeatMap>true</isSupportHeatMap></VcaAbility>";

class HeatMapSearchManagerTest : public corvane::test::ReportManagerSiteTest
{
protected:
    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        // The door and yard channels make heat maps, the desk channel does not.
        const int login = SiteLogIn("REC-1");
        ASSERT_TRUE(Site().SetCapability(login, "VcaAbility:1", kHeatMapCapable));
        ASSERT_TRUE(Site().SetCapability(login, "VcaAbility:3", kHeatMapCapable));
        Corvane::CHeatMapCameraModel::Instance(Host().GetIGroupManager(), nullptr);
        m_pManager = std::make_unique<CHeatMapSearchManager>();
    }
    void TearDown() override
    {
        OpenGate();
        m_pManager.reset();
        CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapCameraModel>::ReleaseInstance();
        ReportManagerSiteTest::TearDown();
    }

    QMap<unsigned int, HeatMapDataStruct> Results()
    {
        QMap<unsigned int, HeatMapDataStruct> results;
        results[12345];  // emptied by the read
        m_pManager->GetHeatMapData(results);
        return results;
    }
    static int Queries() { return static_cast<int>(Site().GetCalls("NVX_StartRemoteConfig").size()); }

    std::unique_ptr<CHeatMapSearchManager> m_pManager;
};

TEST_F(HeatMapSearchManagerTest, EachCameraThatSucceedsKeepsItsDataAndTheNextSearchStartsAfresh)
{
    QVector<corvane::CameraStruct> cameras = Cameras({kDoor, kDesk, kYard});
    corvane::CameraStruct unknown;
    unknown.CameraID = 9999;  // no device named: searched for, but the tree has no such camera
    cameras.append(unknown);
    m_pManager->SearchHeatMapData(cameras, kBegin, kEnd, NVX_REPORT_DAY);

    const auto results = Results();
    EXPECT_EQ((QList<unsigned int>{CameraID(kDoor), CameraID(kYard)}), results.keys());
    for (const HeatMapDataStruct& data : results)
        EXPECT_FALSE(data.mapTimeValues.isEmpty());
    const QStringList notices = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->GetEventList();
    ASSERT_EQ(1, notices.size()) << "the desk camera's failure, and only it";
    EXPECT_TRUE(notices.first().startsWith(kDesk)) << notices.first().toStdString();

    m_pManager->SearchHeatMapData(Cameras({kYard}), kBegin, kEnd, NVX_REPORT_DAY);
    EXPECT_EQ((QList<unsigned int>{CameraID(kYard)}), Results().keys());

    m_pManager->SearchHeatMapData({}, kBegin, kEnd, NVX_REPORT_DAY);
    EXPECT_TRUE(Results().isEmpty());
}

// The operator is told once what a search over several cameras could not
// find, not once for each camera: the door and the yard do not answer, the
// desk makes no heat maps.
TEST_F(HeatMapSearchManagerTest, TheCamerasThatFailAreNamedInOneNoticeWhenTheSearchEnds)
{
    Site().ScriptOutcome("NVX_StartRemoteConfig", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    Site().ScriptOutcome("NVX_StartRemoteConfig", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    Dataloom::CInformationMgr* information = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    information->ClearEventList();

    m_pManager->SearchHeatMapData(Cameras({kDoor, kDesk, kYard}), kBegin, kEnd, NVX_REPORT_DAY);

    EXPECT_TRUE(Results().isEmpty());
    const QString expected = QStringLiteral("Failed to search data.\n%1, %2: %3\n%4: %5")
                                 .arg(kDoor, kYard, Controller().GetErrorInfoByCode(1, NVX_ERR_TIMEOUT), kDesk,
                                      Controller().GetErrorInfoByCode(1, NVX_ERR_NOT_SUPPORT));
    const QStringList told = information->GetEventList();
    ASSERT_EQ(1, told.size()) << "one notice for the search: " << told.join(" | ").toStdString();
    // The desk's failure may come first or last: the lines in either order.
    QStringList lines = told.first().split('\n');
    QStringList expectedLines = expected.split('\n');
    std::sort(lines.begin() + 1, lines.end());
    std::sort(expectedLines.begin() + 1, expectedLines.end());
    EXPECT_EQ(expectedLines.join('\n').toStdString(), lines.join('\n').toStdString());
}

TEST_F(HeatMapSearchManagerTest, CancelStopsTheRunningSearchesAndDoesNotReachTheNextSearch)
{
    HoldCalls("NVX_StartRemoteConfig");
    CancelWhenHeld();
    m_pManager->SearchHeatMapData(Cameras({kDoor, kYard}), kBegin, kEnd, NVX_REPORT_DAY);
    EXPECT_TRUE(Results().isEmpty()) << "the dialog closed while the devices still had not answered";

    OpenGate();
    Site().SetCallDelay(nullptr);
    Settle();
    EXPECT_TRUE(Results().isEmpty()) << "an interrupted search keeps nothing";

    m_pManager->SearchHeatMapData(Cameras({kDoor, kYard}), kBegin, kEnd, NVX_REPORT_DAY);
    EXPECT_EQ(2, Results().size()) << "the cancel of the first search is gone";
}

TEST_F(HeatMapSearchManagerTest, SixteenSearchesRunAtOnceAndCancelLeavesTheWaitingCamerasUnsearched)
{
    simsite::DeviceInfo wide;
    wide.guid = "REC-3";
    wide.name = "Hall Recorder";
    wide.address = "10.0.0.77";
    wide.port = 8000;
    QVector<corvane::CameraStruct> cameras;
    for (int channel = 1; channel <= 17; ++channel)
        wide.channels.push_back({"", channel, "Hall" + std::to_string(channel)});
    ASSERT_TRUE(Site().AddDevice(wide));
    ASSERT_TRUE(ImportMarb("REC-3"));
    Deliver();
    ASSERT_TRUE(Site().SetCapability(SiteLogIn("REC-3"), "BasicCapability",
                                     "<BasicCapability><isSupportHeatMap>true</isSupportHeatMap></BasicCapability>"));
    for (int channel = 1; channel <= 17; ++channel)
        cameras.append(Camera("Hall" + std::to_string(channel) + "_Hall Recorder"));

    HoldCalls("NVX_StartRemoteConfig");
    CancelWhenHeld(16);
    m_pManager->SearchHeatMapData(cameras, kBegin, kEnd, NVX_REPORT_DAY);
    EXPECT_EQ(16, Gate().Held()) << "the seventeenth camera waited for a controller and was never searched";
    EXPECT_TRUE(Results().isEmpty());

    OpenGate();
    Site().SetCallDelay(nullptr);
    const auto controllers = m_pManager->findChildren<Corvane::CSearchHeatMapDataController*>();
    EXPECT_EQ(16, controllers.size());
    for (const auto* controller : controllers) {
        while (controller->IsSearching())
            Settle();
    }
    m_pManager->SearchHeatMapData(cameras, kBegin, kEnd, NVX_REPORT_DAY);
    EXPECT_EQ(17, Results().size()) << "controllers are reused once their camera has an outcome";
    EXPECT_EQ(16, m_pManager->findChildren<Corvane::CSearchHeatMapDataController*>().size());
}

TEST_F(HeatMapSearchManagerTest, ASearchThatRunsOutOfItsBoundEndsWithoutAnOperator)
{
    corvane::test::LogCapture log;
    HoldCalls("NVX_StartRemoteConfig");
    CReportSearchWait::SetSearchBound(std::chrono::milliseconds(0));
    m_pManager->SearchHeatMapData(Cameras({kDoor}), kBegin, kEnd, NVX_REPORT_DAY);
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_TRUE(log.Contains("ran out of its 0 ms"));
}

}  // namespace heat_map_search_manager_test
