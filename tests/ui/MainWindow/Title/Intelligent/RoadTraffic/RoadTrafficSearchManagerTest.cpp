#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficSearchManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"

namespace road_traffic_search_manager_test {

using Corvane::CRoadTrafficSearchManager;
using Corvane::RoadTrafficDataStruct;

// 2026-03-09, 08:00 to 09:00 local time.
const long kBegin = Corvane::IntelligentHelper::DVRTime2TimeT(NVX_TIME{2026, 3, 9, 8, 0, 0});
const long kEnd = Corvane::IntelligentHelper::DVRTime2TimeT(NVX_TIME{2026, 3, 9, 9, 0, 0});
constexpr int kVehiclePictures = 27;
constexpr int kAllProvinces = 255;
constexpr char kDoor[] = "Door_Lobby Recorder";
constexpr char kDesk[] = "Desk_Lobby Recorder";
constexpr char kVehicleEvents[] =
    "<JpegCaptureAbility><EventTriggers>VehicleDetection,evidence</EventTriggers></JpegCaptureAbility>";

class RoadTrafficSearchManagerTest : public corvane::test::ReportManagerSiteTest
{
protected:
    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        // Only the door channel captures vehicles.
        ASSERT_TRUE(Site().SetCapability(SiteLogIn("REC-1"), "JpegCaptureAbility:1", kVehicleEvents));
        m_pManager = std::make_unique<CRoadTrafficSearchManager>();
    }
    void TearDown() override
    {
        OpenGate();
        m_pManager.reset();
        ReportManagerSiteTest::TearDown();
    }

    RoadTrafficDataStruct Search(const char* camera)
    {
        m_pManager->SearchRoadTrafficData(Camera(camera), kBegin, kEnd, kVehiclePictures, "", kAllProvinces);
        RoadTrafficDataStruct data;
        data.iLoginID = 77;  // replaced by the read
        m_pManager->GetRoadTrafficData(data);
        return data;
    }

    std::unique_ptr<CRoadTrafficSearchManager> m_pManager;
};

TEST_F(RoadTrafficSearchManagerTest, TheReadOutHoldsOnlyTheLastSearchsPictures)
{
    const RoadTrafficDataStruct found = Search(kDoor);
    EXPECT_FALSE(found.vecRecords.empty());
    EXPECT_EQ(LoginOf("REC-1"), found.iLoginID);

    const RoadTrafficDataStruct refused = Search(kDesk);
    EXPECT_TRUE(refused.vecRecords.empty()) << "a channel without vehicle capture finds nothing";
    EXPECT_EQ(-1, refused.iLoginID);

    Search(kDoor);
    Site().ScriptOutcome("NVX_FindPicture", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    const RoadTrafficDataStruct failed = Search(kDoor);
    EXPECT_TRUE(failed.vecRecords.empty()) << "not the earlier search's pictures";
    EXPECT_EQ(-1, failed.iLoginID);
}

TEST_F(RoadTrafficSearchManagerTest, CancelEndsAWaitOnADeviceThatDoesNotAnswer)
{
    HoldCalls("NVX_FindPicture");
    CancelWhenHeld();
    EXPECT_TRUE(Search(kDoor).vecRecords.empty());
    EXPECT_EQ(1, Gate().Held());

    OpenGate();
    Site().SetCallDelay(nullptr);
    // The interrupted search ends once its device answers.
    const auto* controller = m_pManager->findChild<Corvane::CSearchRoadTrafficDataController*>();
    ASSERT_NE(nullptr, controller);
    while (controller->IsSearching())
        Settle();
    EXPECT_FALSE(Search(kDoor).vecRecords.empty()) << "the next search is not cancelled";
}

}  // namespace road_traffic_search_manager_test
