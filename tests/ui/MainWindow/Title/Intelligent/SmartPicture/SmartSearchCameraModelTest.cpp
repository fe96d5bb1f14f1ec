#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <memory>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTreeFixture.h"

namespace corvane::test {
namespace smart_search_camera_model_test {

using Corvane::CSmartSearchCameraModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The resource site ("Lobby Recorder" with Door, Desk and Yard, "Yard
// Recorder" with Gate) and the 70 cameras of "Hall Recorder".
class SmartSearchCameraModelTest : public ReportCameraTreeFixture
{
protected:
    std::unique_ptr<CSmartSearchCameraModel> Model(Corvane::SmartPictureType type = Corvane::SmartPictureFace)
    {
        return std::make_unique<CSmartSearchCameraModel>(Host().GetIGroupManager(), nullptr, type);
    }

    static void Check(CSmartSearchCameraModel& model, const QModelIndex& index, Qt::CheckState state = Qt::Checked)
    {
        ASSERT_TRUE(index.isValid());
        model.setData(index, int(state), Qt::CheckStateRole);
    }

    static QVariant Limit(const CSmartSearchCameraModel& model)
    {
        return model.headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole);
    }

    static std::vector<unsigned int> Announced(const QSignalSpy& spy)
    {
        std::vector<unsigned int> ids;
        for (const QList<QVariant>& call : spy)
            ids.push_back(call.at(0).toUInt());
        return ids;
    }
};

TEST_F(SmartSearchCameraModelTest, HeaderIsACheckableAllWithoutLimitUntilTheSearchKindIsKnown)
{
    auto model = Model();
    EXPECT_EQ(model->columnCount(), 1);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("All"));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_TRUE(model->headerData(0, Qt::Horizontal, CorvaGUIToolkit::HeaderCheckableRole).toBool());
    EXPECT_FALSE(Limit(*model).isValid());
    EXPECT_FALSE(model->IsMultiChannelSearch());
    // A camera row the operator never touched reads unchecked, not empty.
    EXPECT_EQ(model->data(Child(*model, "Lobby Recorder", "Door_Lobby Recorder"), Qt::CheckStateRole),
              QVariant(int(Qt::Unchecked)));
}

TEST_F(SmartSearchCameraModelTest, MultiChannelSupportSetsTheCheckLimitOfThePageKind)
{
    const struct
    {
        int type;
        bool support;
        QVariant limit;  // invalid: the header keeps no limit
    } cases[] = {
        {Corvane::SmartPictureFace, true, 128},   {Corvane::SmartPictureHuman, true, 128},  {4, true, 128},
        {Corvane::SmartPictureBehavior, true, 1}, {Corvane::SmartPictureVehicle, true, 1},  {5, true, QVariant()},
        {Corvane::SmartPictureFace, false, 1},    {Corvane::SmartPictureVehicle, false, 1}, {5, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " support " << c.support);
        auto model = Model(static_cast<Corvane::SmartPictureType>(c.type));
        model->IsSupportMultiChannelSearch(c.support);
        EXPECT_EQ(model->IsMultiChannelSearch(), c.support);
        EXPECT_EQ(Limit(*model), c.limit);
    }

    // Losing the support later narrows the limit again.
    auto face = Model(Corvane::SmartPictureFace);
    face->IsSupportMultiChannelSearch(true);
    face->IsSupportMultiChannelSearch(false);
    EXPECT_EQ(Limit(*face), QVariant(1));
}

// The operator clicks the box of a group of 70 cameras in the page's tree view.
TEST_F(SmartSearchCameraModelTest, TheTreeViewChecksNoMoreCamerasThanThePageAllows)
{
    const struct
    {
        Corvane::SmartPictureType type;
        int checked;
    } cases[] = {{Corvane::SmartPictureFace, kHallCameras}, {Corvane::SmartPictureVehicle, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto model = Model(c.type);
        model->IsSupportMultiChannelSearch(true);
        Corvane::CCheckBoxHeatMapGroupView view;
        view.setModel(model.get());
        view.resize(400, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ClickBox(view, RowNamed(*model, "Hall Recorder"));
        QVector<unsigned int> ids;
        model->GetCheckedCameraIDs(ids, QModelIndex());
        ASSERT_EQ(ids.size(), c.checked);
        EXPECT_EQ(ids.first(), CameraID(Hall(1))) << "cameras are checked in row order";
    }
}

TEST_F(SmartSearchCameraModelTest, CheckedCamerasComeDepthFirstFromCheckedBranchesOnly)
{
    auto model = Model();
    Check(*model, Child(*model, "Lobby Recorder", "Yard_Lobby Recorder"));
    Check(*model, Child(*model, "Yard Recorder", "Gate_Yard Recorder"));
    Check(*model, Child(*model, "Lobby Recorder", "Door_Lobby Recorder"));
    EXPECT_EQ(State(RowNamed(*model, "Lobby Recorder")), Qt::PartiallyChecked);

    QVector<unsigned int> ids;
    model->GetCheckedCameraIDs(ids, QModelIndex());
    model->GetCheckedCameraIDs(ids, RowNamed(*model, "Lobby Recorder"));
    const unsigned int door = CameraID("Door_Lobby Recorder");
    const unsigned int yard = CameraID("Yard_Lobby Recorder");
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    // The whole tree in row order, then the Lobby again: the vector is appended to.
    QVector<unsigned int> whole{door, yard, gate};
    if (RowNamed(*model, "Yard Recorder").row() < RowNamed(*model, "Lobby Recorder").row())
        whole = {gate, door, yard};
    EXPECT_EQ(ids, whole + QVector<unsigned int>({door, yard}));

    QVector<corvane::CameraStruct> cameras{corvane::CameraStruct{}};
    model->GetCheckedCameraStructs(cameras);
    ASSERT_EQ(cameras.size(), 3) << "the list is replaced";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cameras[i].CameraID, whole[i]);

    model->ResetCheckState();
    EXPECT_THAT(model->GetCheckedCameras(), IsEmpty());
}

// A page holds the cameras the model gave it and lets go of each one the
// model announces. Cameras of rows that go several at once must all be
// announced, or the page keeps cameras the model no longer keeps.
TEST_F(SmartSearchCameraModelTest, EveryCameraOfRemovedRowsIsAnnounced)
{
    auto model = Model();
    Check(*model, RowNamed(*model, "Lobby Recorder"));
    Check(*model, Child(*model, "Yard Recorder", "Gate_Yard Recorder"));
    QVector<corvane::ICamera*> held = model->GetCheckedCameras();
    ASSERT_EQ(held.size(), 4);
    // The logical cameras go with their group: their IDs are read first.
    const unsigned int door = CameraID("Door_Lobby Recorder");
    const unsigned int desk = CameraID("Desk_Lobby Recorder");
    const unsigned int yard = CameraID("Yard_Lobby Recorder");
    QSignalSpy removed(model.get(), &CSmartSearchCameraModel::SignalCameraRemoved);
    QObject::connect(model.get(), &CSmartSearchCameraModel::SignalCameraRemoved, [&held](uint id) {
        held.erase(std::remove_if(held.begin(), held.end(),
                                  [id](corvane::ICamera* camera) { return camera->ToStruct().CameraID == id; }),
                   held.end());
    });

    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Lobby Recorder")));
    Deliver();
    ASSERT_FALSE(RowNamed(*model, "Lobby Recorder").isValid()) << "the group left the tree";
    EXPECT_THAT(Announced(removed), UnorderedElementsAre(door, desk, yard));
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0]->ToStruct().CameraName, "Gate_Yard Recorder") << "what is still held is still the model's";
    EXPECT_EQ(model->GetCheckedCameras(), held);
}

TEST_F(SmartSearchCameraModelTest, ARangeOfRowsAnnouncesEachCameraInIt)
{
    auto model = Model();
    QSignalSpy removed(model.get(), &CSmartSearchCameraModel::SignalCameraRemoved);
    const QModelIndex lobby = RowNamed(*model, "Lobby Recorder");
    ASSERT_EQ(model->rowCount(lobby), 3);
    ASSERT_TRUE(QMetaObject::invokeMethod(model.get(), "OnRowsAboutToBeRemoved", Q_ARG(QModelIndex, lobby),
                                          Q_ARG(int, 1), Q_ARG(int, 2)));
    EXPECT_THAT(Announced(removed),
                ElementsAre(model->index(1, 0, lobby).data(CorvaGUIToolkit::CameraIDRole).toUInt(),
                            model->index(2, 0, lobby).data(CorvaGUIToolkit::CameraIDRole).toUInt()));

    // A single camera row going, as when the camera is deleted.
    removed.clear();
    const QModelIndex gate = Child(*model, "Yard Recorder", "Gate_Yard Recorder");
    ASSERT_TRUE(model->RemoveItem(model->ItemFromIndex(gate.parent()), gate.row()));
    EXPECT_THAT(Announced(removed), ElementsAre(CameraID("Gate_Yard Recorder")));
}

}  // namespace smart_search_camera_model_test
}  // namespace corvane::test
