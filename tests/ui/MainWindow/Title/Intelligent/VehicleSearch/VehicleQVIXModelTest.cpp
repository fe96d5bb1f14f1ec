#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>
#include <memory>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTreeFixture.h"

namespace corvane::test {
namespace vehicle_qvix_model_test {

using Corvane::CVehicleQVIXModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Marks the texts of the model's own context.
class CVehicleModelTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(context) == "Corvane::CVehicleQVIXModel" ? "<" + QString::fromUtf8(source) + ">"
                                                                          : QString();
    }
};

// The resource site ("Lobby Recorder" with Door, Desk and Yard, "Yard
// Recorder" with Gate) and the 70 cameras of "Hall Recorder".
class VehicleQVIXModelTest : public ReportCameraTreeFixture
{
protected:
    std::unique_ptr<CVehicleQVIXModel> Model()
    {
        return std::make_unique<CVehicleQVIXModel>(Host().GetIGroupManager(), nullptr);
    }

    static void Check(CVehicleQVIXModel& model, const QModelIndex& index, Qt::CheckState state = Qt::Checked)
    {
        ASSERT_TRUE(index.isValid());
        model.setData(index, int(state), Qt::CheckStateRole);
    }

    static std::vector<unsigned int> Announced(const QSignalSpy& spy)
    {
        std::vector<unsigned int> ids;
        for (const QList<QVariant>& call : spy)
            ids.push_back(call.at(0).toUInt());
        return ids;
    }
};

TEST_F(VehicleQVIXModelTest, HeaderIsACheckableAllOfItsOwnContextWithTheTreeLimit)
{
    CVehicleModelTranslator translator;
    QCoreApplication::installTranslator(&translator);
    auto model = Model();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(model->columnCount(), 1);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("<All>"));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_TRUE(model->headerData(0, Qt::Horizontal, CorvaGUIToolkit::HeaderCheckableRole).toBool());
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole), QVariant(1024));
    // A camera row the operator never touched reads unchecked, not empty.
    EXPECT_EQ(model->data(Child(*model, "Lobby Recorder", "Door_Lobby Recorder"), Qt::CheckStateRole),
              QVariant(int(Qt::Unchecked)));
}

TEST_F(VehicleQVIXModelTest, NodeParametersListEveryGroupWithItsCamerasAtEveryCall)
{
    const Dataloom::LogicNodeParam first = CVehicleQVIXModel::InitNodeParam();
    const Dataloom::LogicNodeParam second = CVehicleQVIXModel::InitNodeParam();
    EXPECT_EQ(first.bOnlineOnly, 0);
    EXPECT_TRUE(first.strPluginID.isEmpty());
    EXPECT_EQ(first.nodeKinds[Dataloom::LogicNodeParam::CameraSlot], 1);
    EXPECT_EQ(second.bOnlineOnly, first.bOnlineOnly);
    EXPECT_EQ(second.bAllAlarmInputs, first.bAllAlarmInputs);
    EXPECT_EQ(second.strPluginID, first.strPluginID);
    EXPECT_TRUE(std::equal(std::begin(first.nodeKinds), std::end(first.nodeKinds), std::begin(second.nodeKinds)));

    auto model = Model();
    EXPECT_EQ(model->rowCount(RowNamed(*model, "Hall Recorder")), kHallCameras);
    EXPECT_EQ(model->rowCount(RowNamed(*model, "Lobby Recorder")), 3);
}

// With nothing checked the page starts no search: it must find no camera.
TEST_F(VehicleQVIXModelTest, NothingCheckedLeavesNoCameraBehind)
{
    auto model = Model();
    QVector<corvane::CameraStruct> cameras{corvane::CameraStruct{}, corvane::CameraStruct{}};
    EXPECT_TRUE(model->GetCheckedCameraStructs(cameras));
    EXPECT_THAT(cameras, IsEmpty());

    Check(*model, RowNamed(*model, "Lobby Recorder"));
    model->ResetCheckState();
    model->GetCheckedCameraStructs(cameras);
    EXPECT_THAT(cameras, IsEmpty());
    QVector<unsigned int> groups{99};
    model->GetCheckedGroupIDs(groups);
    EXPECT_THAT(groups, IsEmpty());
}

TEST_F(VehicleQVIXModelTest, CheckedCamerasAndGroupsComeFromCheckedBranchesOnly)
{
    auto model = Model();
    Check(*model, Child(*model, "Lobby Recorder", "Yard_Lobby Recorder"));
    Check(*model, Child(*model, "Lobby Recorder", "Door_Lobby Recorder"));
    EXPECT_EQ(State(RowNamed(*model, "Lobby Recorder")), Qt::PartiallyChecked);

    QVector<corvane::CameraStruct> cameras;
    model->GetCheckedCameraStructs(cameras);
    ASSERT_EQ(cameras.size(), 2);
    EXPECT_EQ(cameras[0].CameraID, CameraID("Door_Lobby Recorder")) << "row order";
    EXPECT_EQ(cameras[1].CameraID, CameraID("Yard_Lobby Recorder"));

    QVector<unsigned int> groupIDs;
    QList<QString> groupNames{"stale"};
    model->GetCheckedGroupIDs(groupIDs);
    model->GetCheckedGroupNames(groupNames);
    EXPECT_THAT(groupIDs, ElementsAre(GroupID("Lobby Recorder"))) << "a partly checked group counts";
    EXPECT_THAT(groupNames, ElementsAre(QStringLiteral("Lobby Recorder")));

    QVector<unsigned int> ids{7};
    model->GetCheckedCameraIDs(ids, RowNamed(*model, "Yard Recorder"));
    EXPECT_THAT(ids, ElementsAre(7u)) << "appended to, and an unchecked group adds nothing";
}

// The operator clicks the box of a group of 70 cameras in the page's tree view.
TEST_F(VehicleQVIXModelTest, TheTreeViewChecksAWholeLargeDevice)
{
    auto model = Model();
    Corvane::CCheckBoxHeatMapGroupView view;
    view.setModel(model.get());
    view.resize(400, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ClickBox(view, RowNamed(*model, "Hall Recorder"));
    QVector<corvane::CameraStruct> cameras;
    model->GetCheckedCameraStructs(cameras);
    ASSERT_EQ(cameras.size(), kHallCameras);
    EXPECT_EQ(cameras.first().CameraID, CameraID(Hall(1)));
    EXPECT_EQ(cameras.last().CameraID, CameraID(Hall(kHallCameras)));
}

// Cameras of rows that go several at once must all be announced, or a holder
// keeps cameras the model no longer keeps.
TEST_F(VehicleQVIXModelTest, EveryCameraOfRemovedRowsIsAnnounced)
{
    auto model = Model();
    const unsigned int door = CameraID("Door_Lobby Recorder");
    const unsigned int desk = CameraID("Desk_Lobby Recorder");
    const unsigned int yard = CameraID("Yard_Lobby Recorder");
    QSignalSpy removed(model.get(), &CVehicleQVIXModel::SignalCameraRemoved);
    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Lobby Recorder")));
    Deliver();
    ASSERT_FALSE(RowNamed(*model, "Lobby Recorder").isValid()) << "the group left the tree";
    EXPECT_THAT(Announced(removed), UnorderedElementsAre(door, desk, yard));

    removed.clear();
    const QModelIndex hall = RowNamed(*model, "Hall Recorder");
    ASSERT_TRUE(QMetaObject::invokeMethod(model.get(), "OnRowsAboutToBeRemoved", Q_ARG(QModelIndex, hall),
                                          Q_ARG(int, 1), Q_ARG(int, 2)));
    EXPECT_THAT(Announced(removed), ElementsAre(CameraID(Hall(2)), CameraID(Hall(3))));

    removed.clear();
    const QModelIndex gate = Child(*model, "Yard Recorder", "Gate_Yard Recorder");
    ASSERT_TRUE(model->RemoveItem(model->ItemFromIndex(gate.parent()), gate.row()));
    EXPECT_THAT(Announced(removed), ElementsAre(CameraID("Gate_Yard Recorder"))) << "announced once";
}

}  // namespace vehicle_qvix_model_test
}  // namespace corvane::test
