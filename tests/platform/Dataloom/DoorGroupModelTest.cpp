// The controller's door tree: the groups with their doors, each carrying its
// door ID, following the doors the groups report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "RecordGroups.h"

namespace door_group_model_test {

using corvane::IGroupObserver;

corvane::DoorStruct Door(std::uint32_t id, std::int32_t groupID)
{
    corvane::DoorStruct door;
    door.ID = id;
    door.GroupID = groupID;
    door.Name = "door " + std::to_string(id);
    return door;
}

// The door IDs under the group, as role 824 of the door rows gives them.
std::vector<std::uint32_t> DoorsOf(const Dataloom::CLogicModel& model, std::uint32_t groupID)
{
    const QModelIndex group = model.FindGroupIndex(groupID);
    std::vector<std::uint32_t> doors;
    for (int row = 0; row < model.rowCount(group); ++row) {
        const QModelIndex door = model.index(row, 0, group);
        EXPECT_EQ(door.data(CorvaGUIToolkit::NodeKindRole).toUInt(), Dataloom::DoorNode);
        doors.push_back(door.data(CorvaGUIToolkit::DoorIDRole).toUInt());
    }
    return doors;
}

TEST(DoorGroupModelTest, TheDoorTreeFollowsTheGroupsDoors)
{
    dataloom_test::CRecordGroups groups{{{1, {}, {}}, {2, {}, {}}}};
    groups.AddDoor(1, Door(31, 1));
    groups.AddDoor(2, Door(40, 2));
    CPublicClientController controller;
    EXPECT_EQ(controller.GetDoorGroupMgrModel(), nullptr) << "no groups before the controller starts";
    controller.InitController(nullptr, nullptr, nullptr, &groups);
    Dataloom::CLogicModel* model = controller.GetDoorGroupMgrModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(controller.GetDoorGroupMgrModel(), model) << "made once";
    EXPECT_EQ(DoorsOf(*model, 1), std::vector<std::uint32_t>{31});
    EXPECT_EQ(DoorsOf(*model, 2), std::vector<std::uint32_t>{40});

    groups.AddDoor(1, Door(32, 1));
    IGroupObserver::Param added;
    added.kind = IGroupObserver::kDoorAdded;
    added.groupID = 1;
    added.nodeID = 32;
    groups.TellGroup(added);
    QCoreApplication::processEvents();
    EXPECT_EQ(DoorsOf(*model, 1), (std::vector<std::uint32_t>{31, 32}));
    controller.UninitController();
}

}  // namespace door_group_model_test
