#include "ui/MainWindow/Title/Intelligent/WaitInLineCameraModel.h"

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckInModel.h"
#include "ui/MainWindow/Title/Intelligent/RoadTrafficCameraModel.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"

namespace Corvane {
namespace wait_in_line_camera_model_test {

// The resource site's groups: "Lobby Recorder" with Door, Desk and Yard,
// "Yard Recorder" with Gate.
class ReportModelsTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        Deliver();
    }
    static QModelIndex CameraRow(const CReportCameraModel& model, const std::string& group, const std::string& camera)
    {
        const QModelIndex parent = model.FindGroupIndex(GroupID(group));
        const unsigned int id = CameraID(camera + "_" + group);
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            if (index.data(CorvaGUIToolkit::CameraIDRole).toUInt() == id)
                return index;
        }
        return {};
    }
    static void CheckRegions(CWaitInLineCameraModel& model, const QModelIndex& camera, std::initializer_list<int> regions)
    {
        ASSERT_TRUE(camera.isValid());
        for (int region : regions)
            model.setData(model.index(region - 1, 0, camera), int(Qt::Checked), Qt::CheckStateRole);
    }
};

TEST_F(ReportModelsTest, EveryCameraCarriesItsThreeQueueRegions)
{
    CWaitInLineCameraModel model(ResourceTreeParam::GroupManager(), nullptr, 6);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole).toInt(), 6);
    const QModelIndex door = CameraRow(model, "Lobby Recorder", "Door");
    ASSERT_EQ(model.rowCount(door), 3);
    for (int row = 0; row < 3; ++row) {
        const QModelIndex region = model.index(row, 0, door);
        EXPECT_EQ(region.data().toString(), QStringLiteral("Region %1").arg(row + 1));
        EXPECT_EQ(region.data(Dataloom::CameraResourceValueRole).toInt(), row + 1);
    }
}

TEST_F(ReportModelsTest, CheckedRegionsComeCameraByCameraInTreeOrder)
{
    CWaitInLineCameraModel model(ResourceTreeParam::GroupManager(), nullptr, 6);
    CheckRegions(model, CameraRow(model, "Yard Recorder", "Gate"), {2});
    CheckRegions(model, CameraRow(model, "Lobby Recorder", "Door"), {1, 3});
    std::vector<WaitInLineCameraRegion> regions;
    ASSERT_TRUE(model.GetCheckedRegionStructs(regions));
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].strCameraName, "Door_Lobby Recorder");
    EXPECT_EQ(regions[0].vecRegionIDs, (std::vector<unsigned int>{1, 3}));
    EXPECT_EQ(regions[0].iChannelNo, 1);
    EXPECT_EQ(regions[1].vecRegionIDs, (std::vector<unsigned int>{2}));

    model.setData(model.index(0, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    std::vector<WaitInLineCameraRegion> after{{}};
    model.GetCheckedRegionStructs(after);
    EXPECT_EQ(after.size(), 2u) << "appended to what the caller holds, Door's regions gone";
}

TEST_F(ReportModelsTest, CheckInAndRoadTrafficTreesSetTheirOwnHeaders)
{
    CFaceCheckInModel checkIn(ResourceTreeParam::GroupManager(), nullptr);
    EXPECT_EQ(checkIn.headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole).toInt(), 1024);
    EXPECT_EQ(checkIn.headerData(0, Qt::Horizontal, Qt::EditRole).toString(), QStringLiteral("All"));
    EXPECT_EQ(checkIn.rowCount(CameraRow(checkIn, "Lobby Recorder", "Door")), 0) << "no regions here";

    CRoadTrafficCameraModel roadTraffic(ResourceTreeParam::GroupManager(), nullptr);
    EXPECT_FALSE(roadTraffic.headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole).isValid());
    EXPECT_TRUE(CameraRow(roadTraffic, "Yard Recorder", "Gate").isValid());
}

}  // namespace wait_in_line_camera_model_test
}  // namespace Corvane
