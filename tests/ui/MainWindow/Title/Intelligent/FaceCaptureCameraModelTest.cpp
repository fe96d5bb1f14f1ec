#include "ui/MainWindow/Title/Intelligent/FaceCaptureCameraModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/NodeKind.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"

namespace Corvane {
namespace face_capture_camera_model_test {

// The resource site's groups: "Lobby Recorder" with Door, Desk and Yard,
// "Yard Recorder" with Gate.
class FaceCaptureCameraModelTest : public corvane::test::ResourceSiteTest
{
protected:
    std::unique_ptr<CFaceCaptureCameraModel> Model(FaceCaptureModelType type)
    {
        Deliver();
        return std::make_unique<CFaceCaptureCameraModel>(ResourceTreeParam::GroupManager(), nullptr, type);
    }

    static QModelIndex CameraRow(const CFaceCaptureCameraModel& model, const std::string& group,
                                 const std::string& camera)
    {
        const QModelIndex parent = model.FindGroupIndex(GroupID(group));
        const unsigned int id = CameraID(camera + "_" + group);
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            if (index.data(CorvaGUIToolkit::CameraIDRole).toUInt() == id)
                return index;
        }
        ADD_FAILURE() << "no row for " << camera;
        return {};
    }

    static void Check(CFaceCaptureCameraModel& model, const QModelIndex& index, Qt::CheckState state = Qt::Checked)
    {
        ASSERT_TRUE(index.isValid());
        model.setData(index, int(state), Qt::CheckStateRole);
    }

    static QStringList Names(const QVector<corvane::CameraStruct>& cameras)
    {
        QStringList names;
        for (const corvane::CameraStruct& camera : cameras)
            names << QString::fromStdString(camera.CameraName);
        return names;
    }
};

// What each count type lets the tree views check, and whether cameras are shown.
TEST_F(FaceCaptureCameraModelTest, CountTypeChoosesCameraNodesAndCheckLimit)
{
    const struct
    {
        FaceCaptureModelType type;
        bool cameras;
        int limit;
    } cases[] = {
        {MutiChannelSingleTime, true, 2},
        {MutiGroupSingleTime, false, 2},
        {SingleChannelMutiTime, true, 1},
        {SingleGroupMutiTime, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        auto model = Model(c.type);
        const QModelIndex lobby = model->FindGroupIndex(GroupID("Lobby Recorder"));
        ASSERT_TRUE(lobby.isValid());
        EXPECT_EQ(model->rowCount(lobby), c.cameras ? 3 : 0);
        EXPECT_EQ(model->headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole).toInt(), c.limit);
        EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("All"));
        EXPECT_TRUE(model->headerData(0, Qt::Horizontal, CorvaGUIToolkit::HeaderCheckableRole).toBool());
        // Every row carries a box, unchecked until the operator checks it.
        EXPECT_EQ(model->data(lobby, Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
    }
}

TEST_F(FaceCaptureCameraModelTest, CheckedCamerasComeInTreeOrderFromCheckedBranchesOnly)
{
    auto model = Model(MutiChannelSingleTime);
    Check(*model, CameraRow(*model, "Lobby Recorder", "Yard"));
    Check(*model, CameraRow(*model, "Lobby Recorder", "Door"));
    QVector<corvane::CameraStruct> cameras{corvane::CameraStruct{}};
    ASSERT_TRUE(model->GetCheckedCameraStructs(cameras));
    EXPECT_EQ(Names(cameras), (QStringList{"Door_Lobby Recorder", "Yard_Lobby Recorder"}))
        << "the list is replaced, in row order";
    EXPECT_EQ(model->data(model->FindGroupIndex(GroupID("Lobby Recorder")), Qt::CheckStateRole).toInt(),
              int(Qt::PartiallyChecked));

    QVector<unsigned int> ids{7};
    ASSERT_TRUE(model->GetCheckedCameraIDs(ids, QModelIndex()));
    EXPECT_EQ(ids, (QVector<unsigned int>{7, CameraID("Door_Lobby Recorder"), CameraID("Yard_Lobby Recorder")}))
        << "IDs are appended";

    model->ResetCheckState();
    ASSERT_TRUE(model->GetCheckedCameraStructs(cameras));
    EXPECT_TRUE(cameras.isEmpty());
}

TEST_F(FaceCaptureCameraModelTest, CheckedGroupsComeFromTheTopLevelRows)
{
    auto model = Model(MutiGroupSingleTime);
    Check(*model, model->FindGroupIndex(GroupID("Yard Recorder")));
    Check(*model, model->FindGroupIndex(GroupID("Lobby Recorder")));
    QVector<unsigned int> ids{99};
    QList<QString> names{"stale"};
    ASSERT_TRUE(model->GetCheckedGroupIDs(ids));
    ASSERT_TRUE(model->GetCheckedGroupNames(names));
    // Both in the tree's row order.
    QVector<unsigned int> expectedIDs{GroupID("Lobby Recorder"), GroupID("Yard Recorder")};
    QList<QString> expectedNames{"Lobby Recorder", "Yard Recorder"};
    if (model->FindGroupIndex(expectedIDs[0]).row() > model->FindGroupIndex(expectedIDs[1]).row()) {
        std::swap(expectedIDs[0], expectedIDs[1]);
        expectedNames.swapItemsAt(0, 1);
    }
    EXPECT_EQ(ids, expectedIDs);
    EXPECT_EQ(names, expectedNames);
}

// A group has no state of its own: it shows what its cameras add up to, and
// a state written on it goes to every one of them.
TEST_F(FaceCaptureCameraModelTest, AGroupShowsAndPassesOnItsCamerasStates)
{
    auto model = Model(SingleChannelMutiTime);
    const QModelIndex lobby = model->FindGroupIndex(GroupID("Lobby Recorder"));
    const auto state = [&](const QModelIndex& index) { return model->data(index, Qt::CheckStateRole).toInt(); };
    const char* const cameras[] = {"Door", "Desk", "Yard"};
    for (const char* camera : cameras) {
        EXPECT_NE(state(lobby), int(Qt::Checked)) << "before " << camera;
        Check(*model, CameraRow(*model, "Lobby Recorder", camera));
        EXPECT_NE(state(lobby), int(Qt::Unchecked)) << "after " << camera;
    }
    EXPECT_EQ(state(lobby), int(Qt::Checked)) << "every camera checked";

    for (const Qt::CheckState written : {Qt::Unchecked, Qt::Checked}) {
        SCOPED_TRACE(written);
        Check(*model, lobby, written);
        EXPECT_EQ(state(lobby), int(written));
        for (const char* camera : cameras)
            EXPECT_EQ(state(CameraRow(*model, "Lobby Recorder", camera)), int(written)) << camera;
    }
    EXPECT_EQ(model->GetCheckedCameras(lobby).size(), 3);
}

TEST_F(FaceCaptureCameraModelTest, RemovingACameraRowIsAnnounced)
{
    auto model = Model(MutiChannelSingleTime);
    QSignalSpy removed(model.get(), &CFaceCaptureCameraModel::SignalCameraRemoved);
    const QModelIndex gate = CameraRow(*model, "Yard Recorder", "Gate");
    ASSERT_TRUE(gate.isValid());
    ASSERT_TRUE(model->RemoveItem(model->ItemFromIndex(gate.parent()), gate.row()));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toUInt(), CameraID("Gate_Yard Recorder"));

    // A group going is not a camera going.
    removed.clear();
    const QModelIndex lobby = model->FindGroupIndex(GroupID("Lobby Recorder"));
    ASSERT_TRUE(model->RemoveItem(nullptr, lobby.row()));
    EXPECT_EQ(removed.count(), 0);
}

}  // namespace face_capture_camera_model_test
}  // namespace Corvane
