#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <QWidget>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace face_capture_search_manager_test {

using Corvane::CFaceCaptureSearchManager;
using Corvane::FaceCaptureResultStruct;

// 2026-03-09 and 2026-03-10, one day each.
constexpr long kDay1 = 1773014400;
constexpr long kDay2 = kDay1 + 86400;
constexpr int kDayReport = 1;
constexpr char kDoor[] = "Door_Lobby Recorder";
constexpr char kDesk[] = "Desk_Lobby Recorder";
constexpr char kYard[] = "Yard_Lobby Recorder";

class FaceCaptureSearchManagerTest : public corvane::test::ReportManagerSiteTest
{
protected:
    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        m_pManager = std::make_unique<CFaceCaptureSearchManager>();
        m_pManager->SetParentWidget(&m_page);
    }
    void TearDown() override
    {
        OpenGate();
        m_pManager.reset();
        ReportManagerSiteTest::TearDown();
    }

    QVector<FaceCaptureResultStruct> Results()
    {
        QVector<FaceCaptureResultStruct> results(1);  // emptied by the read
        m_pManager->GetFaceCaptureData(results);
        return results;
    }
    // Camera name and begin time of each result, in the order collected.
    std::vector<std::pair<unsigned int, std::int64_t>> Collected()
    {
        std::vector<std::pair<unsigned int, std::int64_t>> collected;
        for (const FaceCaptureResultStruct& result : Results()) {
            EXPECT_FALSE(result.vecStatistics.empty());
            collected.emplace_back(static_cast<unsigned int>(result.iCameraID), result.tBegin);
        }
        std::sort(collected.begin(), collected.end());
        return collected;
    }

    QWidget m_page;
    std::unique_ptr<CFaceCaptureSearchManager> m_pManager;
};

TEST_F(FaceCaptureSearchManagerTest, SeveralCamerasOverOneDayGiveOneResultEach)
{
    m_pManager->SearchFaceCaptureData(Cameras({kYard, kDoor}), kDay1, kDay1 + 86399, kDayReport, false);
    const std::vector<std::pair<unsigned int, std::int64_t>> expected{{CameraID(kDoor), kDay1},
                                                                      {CameraID(kYard), kDay1}};
    auto sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Collected());
    for (const FaceCaptureResultStruct& result : Results())
        EXPECT_EQ(-1, result.iGroupID) << "named cameras belong to no group";

    m_pManager->SearchFaceCaptureData(Cameras({kDesk}), kDay1, kDay1 + 86399, kDayReport, false);
    EXPECT_EQ((std::vector<std::pair<unsigned int, std::int64_t>>{{CameraID(kDesk), kDay1}}), Collected())
        << "only the second search's results";

    m_pManager->SearchFaceCaptureData(Cameras({kDesk, kDoor}), kDay1, kDay1 + 86399, kDayReport, false);
    EXPECT_EQ(2, Results().size()) << "idle controllers are searched again";
}

// Two controllers search the same camera; each success is its own period's.
TEST_F(FaceCaptureSearchManagerTest, OneCameraOverTwoDaysKeepsBothDaysApart)
{
    m_pManager->SearchFaceCaptureData(Camera(kDoor), {kDay1, kDay2}, {kDay1 + 86399, kDay2 + 86399, kDay2 + 1},
                                      kDayReport, false);
    const std::vector<std::pair<unsigned int, std::int64_t>> expected{{CameraID(kDoor), kDay1},
                                                                      {CameraID(kDoor), kDay2}};
    EXPECT_EQ(expected, Collected()) << "as many periods as begin times";
    const QVector<FaceCaptureResultStruct> results = Results();
    ASSERT_EQ(2, results.size());
    EXPECT_NE(0, std::memcmp(results[0].vecStatistics.data(), results[1].vecStatistics.data(),
                             sizeof(NVX_FACECAPTURE_STATISTICS)))
        << "each day has its own statistics";
}

TEST_F(FaceCaptureSearchManagerTest, AGroupSearchesEveryCameraOfTheGroupUnderItsGroup)
{
    const unsigned int lobby = GroupID("Lobby Recorder");
    m_pManager->SearchFaceCaptureData(QVector<unsigned int>{lobby}, kDay1, kDay1 + 86399, kDayReport, false);
    std::vector<std::pair<unsigned int, std::int64_t>> expected{
        {CameraID(kDoor), kDay1}, {CameraID(kDesk), kDay1}, {CameraID(kYard), kDay1}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, Collected());
    for (const FaceCaptureResultStruct& result : Results())
        EXPECT_EQ(static_cast<std::int32_t>(lobby), result.iGroupID);
}

TEST_F(FaceCaptureSearchManagerTest, CancelEndsTheWaitAndKeepsNothingOfTheStoppedSearches)
{
    HoldCalls("NVX_StartRemoteConfig");
    CancelWhenHeld();
    m_pManager->SearchFaceCaptureData(Cameras({kDoor, kDesk}), kDay1, kDay1 + 86399, kDayReport, false);
    EXPECT_TRUE(Results().isEmpty());
    const auto shown = CorvaGUIToolkit::CDialogScript::Journal();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ("Searching...", shown.back().Title.toStdString()) << "the cancellable wait, with its title";
}

TEST_F(FaceCaptureSearchManagerTest, WithoutTheGroupModelOnlyTheOneCameraSearchRuns)
{
    m_pManager->SearchFaceCaptureData(Cameras({kDoor}), kDay1, kDay1 + 86399, kDayReport, false);
    ASSERT_EQ(1, Results().size());
    Controller().SetEncodeGroupMgrModel(nullptr);
    CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
    CorvaGUIToolkit::CDialogScript::Clear();

    m_pManager->SearchFaceCaptureData(Cameras({kDoor}), kDay1, kDay1 + 86399, kDayReport, false);
    m_pManager->SearchFaceCaptureData(QVector<unsigned int>{GroupID("Lobby Recorder")}, kDay1, kDay1 + 86399,
                                      kDayReport, false);
    EXPECT_TRUE(Results().isEmpty()) << "the earlier results are gone too";
    EXPECT_TRUE(CorvaGUIToolkit::CDialogScript::Journal().empty()) << "no wait was shown";

    m_pManager->SearchFaceCaptureData(Camera(kDoor), {kDay1}, {kDay1 + 86399}, kDayReport, false);
    EXPECT_EQ(1, Results().size()) << "one camera needs no group model";
}

}  // namespace face_capture_search_manager_test
