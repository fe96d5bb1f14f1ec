#include "ui/MainWindow/Title/Intelligent/IntelligentSearchManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <QMetaType>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

namespace Corvane {
namespace intelligent_search_manager_test {

// 2026-03-09, one day.
constexpr long kDay = 1773014400;
constexpr int kDayReport = 1;
constexpr char kDoor[] = "Door_Lobby Recorder";
constexpr char kDesk[] = "Desk_Lobby Recorder";

class IntelligentSearchManagerTest : public corvane::test::ReportManagerSiteTest
{
protected:
    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        CHeatMapCameraModel::Instance(Host().GetIGroupManager(), nullptr);
        m_pManager = std::make_unique<CIntelligentSearchManager>();
        Information()->ClearEventList();
    }
    void TearDown() override
    {
        OpenGate();
        m_pManager.reset();
        CorvaGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::ReleaseInstance();
        CReportSearchWait::SetSearchBound(CReportSearchWait::kDefaultSearchBound);
        Information()->CloseAllNotices();
        ReportManagerSiteTest::TearDown();
    }

    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    std::unique_ptr<CIntelligentSearchManager> m_pManager;
};

// Each record type travels under its one name, whichever manager registered it first.
TEST_F(IntelligentSearchManagerTest, EachRecordHasOneMetaTypeName)
{
    CHeatMapSearchManager heatMap;
    CPeopleCountingSearchManager peopleCounting;
    CFaceCaptureSearchManager faceCapture;
    EXPECT_EQ(QMetaType::type("SearchHeatMapParamStruct"),
              qMetaTypeId<CIntelligentSearchManager::SearchHeatMapParamStruct>());
    EXPECT_EQ(QMetaType::type("SearchHeatMapParamStruct"),
              qMetaTypeId<CHeatMapSearchManager::SearchHeatMapParamStruct>());
    EXPECT_EQ(QMetaType::type("SearchPeopleCountingParamStruct"),
              qMetaTypeId<CIntelligentSearchManager::SearchPeopleCountingParamStruct>());
    EXPECT_EQ(QMetaType::type("SearchPeopleCountingParamStruct"),
              qMetaTypeId<CPeopleCountingSearchManager::SearchPeopleCountingParamStruct>());
    EXPECT_EQ(QMetaType::type("SearchFaceCaptureParamStruct"),
              qMetaTypeId<CIntelligentSearchManager::SearchFaceCaptureParamStruct>());
}

// Seventeen heat-map searches that all fail: a controller whose search failed
// takes the next camera, so the seventeenth starts and the search ends on
// its own, well within its bound.
TEST_F(IntelligentSearchManagerTest, HeatMapSearchesThatAllFailStillReachEveryCamera)
{
    CReportSearchWait::SetSearchBound(std::chrono::seconds(20));
    QVector<corvane::CameraStruct> cameras;
    for (int i = 0; i < 17; ++i)
        cameras << Camera(kDoor);
    Site().ClearJournal();
    const auto begin = std::chrono::steady_clock::now();
    m_pManager->SearchHeatMapData(cameras, kDay, kDay + 86399, kDayReport);
    Settle();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20)) << "not ended by the bound";
    EXPECT_EQ(17u, Site().GetCalls("Featrix_VcaAbility").size()) << "every camera was searched";
    EXPECT_EQ((QString(kDoor) + " Failed to search data. " + Controller().GetErrorInfoByCode(1, 23)).toStdString(),
              Information()->GetEventList().join(" | ").toStdString())
        << "and its failure told once";
    QMap<unsigned int, HeatMapDataStruct> results;
    m_pManager->GetHeatMapData(results);
    EXPECT_TRUE(results.isEmpty());
}

// The combined people-counting searches ask for the professional kind.
TEST_F(IntelligentSearchManagerTest, PeopleCountingSearchesWithoutTheSmartFlag)
{
    const int login = SiteLogIn("REC-1");
    const auto listing = [login](const char* kind) {
        return Site().SetCapability(login, "VcaAbility:1",
                                    std::string("<VcaAbility><isSupportPeopleCounting>true</isSupportPeopleCounting>"
                                                "<AnalysisKinds>") +
                                        kind + "</AnalysisKinds></VcaAbility>");
    };
    QVector<PeopleCountingResultStruct> results;
    ASSERT_TRUE(listing("smart"));
    m_pManager->SearchPeopleCountingData(Cameras({kDoor}), kDay, kDay + 86399, kDayReport);
    m_pManager->GetPeopleCountingData(results);
    EXPECT_TRUE(results.isEmpty());

    ASSERT_TRUE(listing("professionalIntelligence"));
    m_pManager->SearchPeopleCountingData(Cameras({kDoor}), kDay, kDay + 86399, kDayReport);
    m_pManager->GetPeopleCountingData(results);
    ASSERT_EQ(1, results.size());
    EXPECT_EQ(24u, results[0].struData.vecRecords.size());
}

TEST_F(IntelligentSearchManagerTest, EveryFaceCaptureSearchStartsWithNoResults)
{
    QVector<FaceCaptureResultStruct> results;
    m_pManager->SearchFaceCaptureData(Camera(kDoor), {kDay}, {kDay + 86399}, kDayReport);
    m_pManager->GetFaceCaptureData(results);
    ASSERT_EQ(1, results.size());
    m_pManager->SearchFaceCaptureData(Camera(kDesk), {kDay}, {kDay + 86399}, kDayReport);
    m_pManager->GetFaceCaptureData(results);
    ASSERT_EQ(1, results.size()) << "the first search's result is gone";
    EXPECT_EQ(static_cast<std::int32_t>(CameraID(kDesk)), results[0].iCameraID);
}

}  // namespace intelligent_search_manager_test
}  // namespace Corvane
