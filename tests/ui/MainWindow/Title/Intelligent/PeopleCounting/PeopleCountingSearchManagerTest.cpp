#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <tuple>
#include <vector>

#include <QWidget>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace people_counting_search_manager_test {

using Corvane::CPeopleCountingSearchManager;
using Corvane::PeopleCountingResultStruct;

// 2026-03-09 and 2026-03-10, one day each.
constexpr long kDay1 = 1773014400;
constexpr long kDay2 = kDay1 + 86400;
constexpr int kDayReport = 1;
constexpr char kDoor[] = "Door_Lobby Recorder";
constexpr char kDesk[] = "Desk_Lobby Recorder";
constexpr char kYard[] = "Yard_Lobby Recorder";
constexpr char kCounts[] = "<BasicCapability><isSupportPeopleCounting>true</isSupportPeopleCounting></BasicCapability>";

// Group, camera and begin of a result.
using Entry = std::tuple<std::int32_t, unsigned int, std::int64_t>;

class PeopleCountingSearchManagerTest : public corvane::test::ReportManagerSiteTest
{
protected:
    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        ASSERT_TRUE(Site().SetCapability(SiteLogIn("REC-1"), "BasicCapability", kCounts));
        m_pManager = std::make_unique<CPeopleCountingSearchManager>();
        m_pManager->SetParentWidget(&m_page);
        Information()->ClearEventList();
    }
    void TearDown() override
    {
        OpenGate();
        m_pManager.reset();
        Corvane::CReportSearchWait::SetSearchBound(Corvane::CReportSearchWait::kDefaultSearchBound);
        Information()->CloseAllNotices();
        ReportManagerSiteTest::TearDown();
    }

    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    QVector<PeopleCountingResultStruct> Results()
    {
        QVector<PeopleCountingResultStruct> results(1);  // emptied by the read
        m_pManager->GetPeopleCountingData(results);
        return results;
    }
    std::vector<Entry> Entries()
    {
        std::vector<Entry> entries;
        for (const PeopleCountingResultStruct& result : Results()) {
            EXPECT_EQ(24u, result.struData.vecRecords.size());
            entries.emplace_back(result.iGroupID, result.nCameraID, result.tBegin);
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    static std::vector<Entry> Sorted(std::vector<Entry> entries)
    {
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    QWidget m_page;
    std::unique_ptr<CPeopleCountingSearchManager> m_pManager;
};

TEST_F(PeopleCountingSearchManagerTest, EachModeKeepsOneResultPerCameraGroupAndPeriod)
{
    const std::int32_t lobby = static_cast<std::int32_t>(GroupID("Lobby Recorder"));
    const unsigned int door = CameraID(kDoor);
    const unsigned int desk = CameraID(kDesk);
    const unsigned int yard = CameraID(kYard);

    m_pManager->SearchPeopleCountingData(Cameras({kYard, kDoor}), kDay1, kDay1 + 86399, kDayReport, false);
    EXPECT_EQ(Sorted({{-1, door, kDay1}, {-1, yard, kDay1}}), Entries()) << "cameras, one period";

    m_pManager->SearchPeopleCountingData(Cameras({kDoor, kDoor}), kDay1, kDay1 + 86399, kDayReport, false);
    EXPECT_EQ(Sorted({{-1, door, kDay1}, {-1, door, kDay1}}), Entries()) << "a camera listed twice, twice";

    corvane::CameraStruct camera = Camera(kDoor);
    m_pManager->SearchPeopleCountingData(camera, {kDay1, kDay2}, {kDay1 + 86399, kDay2 + 86399}, kDayReport, false);
    EXPECT_EQ(Sorted({{-1, door, kDay1}, {-1, door, kDay2}}), Entries()) << "one camera, two periods";

    m_pManager->SearchPeopleCountingData(QVector<unsigned int>{GroupID("Lobby Recorder")}, kDay1, kDay1 + 86399,
                                         kDayReport, false);
    EXPECT_EQ(Sorted({{lobby, door, kDay1}, {lobby, desk, kDay1}, {lobby, yard, kDay1}}), Entries())
        << "groups, one period";

    m_pManager->SearchPeopleCountingData(GroupID("Lobby Recorder"), {kDay1, kDay2}, {kDay1 + 86399, kDay2 + 86399},
                                         kDayReport, false);
    EXPECT_EQ(Sorted({{lobby, door, kDay1},
                      {lobby, desk, kDay1},
                      {lobby, yard, kDay1},
                      {lobby, door, kDay2},
                      {lobby, desk, kDay2},
                      {lobby, yard, kDay2}}),
              Entries())
        << "one group, two periods";

    m_pManager->SearchPeopleCountingData(camera, {kDay1, kDay2}, {kDay1 + 86399}, kDayReport, false);
    EXPECT_EQ(Sorted({{-1, door, kDay1}}), Entries()) << "only the periods both lists hold";
    m_pManager->SearchPeopleCountingData(camera, {}, {kDay1 + 86399}, kDayReport, false);
    EXPECT_TRUE(Entries().empty()) << "no begin: no search";
}

// A failed search leaves its controller without data, so it is taken again
// at once: 17 periods of a camera that counts nobody all fail, none waits.
TEST_F(PeopleCountingSearchManagerTest, FailedSearchesFreeTheirControllersAtOnce)
{
    ASSERT_TRUE(Site().SetCapability(SiteLogIn("REC-1"), "BasicCapability", ""));
    Corvane::CReportSearchWait::SetSearchBound(std::chrono::seconds(20));
    QVector<long> begins;
    QVector<long> ends;
    for (int day = 0; day < 17; ++day) {
        begins << kDay1 + day * 86400;
        ends << kDay1 + day * 86400 + 86399;
    }
    corvane::CameraStruct camera = Camera(kDoor);
    Site().ClearJournal();
    m_pManager->SearchPeopleCountingData(camera, begins, ends, kDayReport, false);
    Settle();
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(17u, Site().GetCalls("Featrix_BasicCapability").size()) << "each period was searched";
    EXPECT_EQ((QString(kDoor) + " Failed to search data. " + Controller().GetErrorInfoByCode(1, 23)).toStdString(),
              Information()->GetEventList().join(" | ").toStdString())
        << "and the camera's failure told once";
}

TEST_F(PeopleCountingSearchManagerTest, CancelEndsTheWaitAndKeepsNothingOfTheStoppedSearches)
{
    HoldCalls("NVX_StartRemoteConfig");
    CancelWhenHeld();
    m_pManager->SearchPeopleCountingData(Cameras({kDoor, kDesk}), kDay1, kDay1 + 86399, kDayReport, false);
    EXPECT_TRUE(Results().isEmpty());
    const auto shown = CorvaGUIToolkit::CDialogScript::Journal();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ("Searching...", shown.back().Title.toStdString());
}

// A device that never answers holds its search; the bound ends the wait.
TEST_F(PeopleCountingSearchManagerTest, TheWaitForADeviceThatNeverAnswersIsBounded)
{
    HoldCalls("NVX_StartRemoteConfig");
    Corvane::CReportSearchWait::SetSearchBound(std::chrono::milliseconds(200));
    m_pManager->SearchPeopleCountingData(Cameras({kDoor}), kDay1, kDay1 + 86399, kDayReport, false);
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(1, Gate().Held());
}

// Sixteen controllers search at once, all held on their devices, and the
// operator cancels: the wait ends, every search stops once its device lets
// it go, and the manager goes with no thread left behind.
TEST_F(PeopleCountingSearchManagerTest, SixteenControllersCancelledMidwayStopAndGoAway)
{
    HoldCalls("NVX_GetNextRemoteConfig");
    CancelWhenHeld(16);
    QVector<long> begins;
    QVector<long> ends;
    for (int day = 0; day < 20; ++day) {
        begins << kDay1 + day * 86400;
        ends << kDay1 + day * 86400 + 86399;
    }
    corvane::CameraStruct camera = Camera(kDoor);
    m_pManager->SearchPeopleCountingData(camera, begins, ends, kDayReport, false);
    EXPECT_EQ(16, Gate().Held()) << "at most 16 at once; the other periods were never started";
    OpenGate();
    Settle();
    EXPECT_TRUE(Results().isEmpty()) << "interrupted searches keep nothing";
    m_pManager.reset();
}

TEST_F(PeopleCountingSearchManagerTest, WithoutTheGroupModelOnlyTheOneCameraSearchRuns)
{
    Controller().SetEncodeGroupMgrModel(nullptr);
    CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
    CorvaGUIToolkit::CDialogScript::Clear();
    m_pManager->SearchPeopleCountingData(Cameras({kDoor}), kDay1, kDay1 + 86399, kDayReport, false);
    m_pManager->SearchPeopleCountingData(QVector<unsigned int>{GroupID("Lobby Recorder")}, kDay1, kDay1 + 86399,
                                         kDayReport, false);
    m_pManager->SearchPeopleCountingData(GroupID("Lobby Recorder"), {kDay1}, {kDay1 + 86399}, kDayReport, false);
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_TRUE(CorvaGUIToolkit::CDialogScript::Journal().empty()) << "no wait was shown";

    corvane::CameraStruct camera = Camera(kDoor);
    m_pManager->SearchPeopleCountingData(camera, {kDay1}, {kDay1 + 86399}, kDayReport, false);
    EXPECT_EQ(1, Results().size()) << "one camera needs no group model";
}

TEST_F(PeopleCountingSearchManagerTest, ANullParentKeepsTheOneSetBefore)
{
    m_pManager->SetParentWidget(nullptr);
    EXPECT_EQ(&m_page, m_pManager->GetParentWidget());
}

}  // namespace people_counting_search_manager_test
