#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"

namespace corvane::test {
namespace update_operations_test {

struct Table
{
    const char* name;
    int columnCount;
    const char* seed;  // two rows, IDs 1 and 2, alike
};

const Table kGrouping{"Grouping", 4, "INSERT INTO Grouping (ID, Name) VALUES (1, 'g'), (2, 'g')"};
const Table kCamera{"Camera", 19, "INSERT INTO Camera (ID, GroupID) VALUES (1, 1), (2, 1)"};
const Table kAlarmInput{"AlarmInputNode", 8, "INSERT INTO AlarmInputNode (ID, GroupID) VALUES (1, 1), (2, 1)"};
const Table kRegion{"RegionNode", 7, "INSERT INTO RegionNode (ID, GroupID) VALUES (1, 1), (2, 1)"};
const Table kAlarmOutput{"AlarmOutputNode", 7, "INSERT INTO AlarmOutputNode (ID, GroupID) VALUES (1, 1), (2, 1)"};
const Table kDoor{"DoorNode", 7, "INSERT INTO DoorNode (ID, GroupID) VALUES (1, 1), (2, 1)"};
const Table kController{"ChannelControllerNode", 7,
                        "INSERT INTO ChannelControllerNode (ID, GroupID) VALUES (1, 1), (2, 1)"};
const Table kViewInfo{"ViewInfo", 6, "INSERT INTO ViewInfo (ID, Name, CustomSplitID) VALUES (1, 'v', 5), (2, 'v', 5)"};
const Table kCustomSplit{"CustomSplit", 5, "INSERT INTO CustomSplit (ID) VALUES (1), (2)"};

struct UpdateCase
{
    const char* operation;
    const Table& table;
    std::function<void(unsigned int id)> update;
    std::vector<std::pair<int, std::string>> changedColumns;  // index and stored text after the update
};

std::string TwelveSevenThenEmpty()
{
    std::string text = "12,7";
    for (int slot = 2; slot < 64; ++slot)
        text += ",-1";
    return text;
}

CustomSplitStruct TwoCellSplit(unsigned int id)
{
    CustomSplitStruct split;
    split.ID = id;
    split.GridNum = 2;
    split.RowStretch = 3;
    split.ColumnStretch = 4;
    split.GridPositions = {{0, 0, 1, 1}, {1, 0, 1, 1}};
    return split;
}

const std::vector<UpdateCase>& Cases()
{
    static const std::vector<UpdateCase> cases = {
        {"GroupSession::UpdateName",
         kGrouping,
         [](unsigned id) { GroupSession::UpdateName("Lobby's Doors", id); },
         {{1, "Lobby's Doors"}}},
        {"GroupSession::UpdateSequence",
         kGrouping,
         [](unsigned id) { GroupSession::UpdateSequence(3, id); },
         {{3, "3"}}},

        {"CameraSession::UpdateName",
         kCamera,
         [](unsigned id) { CameraSession::UpdateName("Gate's View", id); },
         {{2, "Gate's View"}}},
        {"CameraSession::UpdateGroupID", kCamera, [](unsigned id) { CameraSession::UpdateGroupID(9, id); }, {{1, "9"}}},
        {"CameraSession::UpdateSequence",
         kCamera,
         [](unsigned id) { CameraSession::UpdateSequence(3, id); },
         {{10, "3"}}},
        {"CameraSession::UpdateStreamType",
         kCamera,
         [](unsigned id) { CameraSession::UpdateStreamType(Stream::StreamType(2), id); },
         {{6, "2"}}},
        {"CameraSession::UpdatePlaybackStreamType",
         kCamera,
         [](unsigned id) { CameraSession::UpdatePlaybackStreamType(Stream::StreamType(1), id); },
         {{14, "1"}}},
        {"CameraSession::UpdateStreamTypeDisplay",
         kCamera,
         [](unsigned id) { CameraSession::UpdateStreamTypeDisplay(0xFFFFFFFF, id); },
         {{18, "-1"}}},
        {"CameraSession::UpdateVideoLevel",
         kCamera,
         [](unsigned id) { CameraSession::UpdateVideoLevel(Stream::Smooth, id); },
         {{15, "0"}}},
        {"CameraSession::UpdateRotateType",
         kCamera,
         [](unsigned id) { CameraSession::UpdateRotateType(Stream::RotateType(3), id); },
         {{12, "3"}}},
        {"CameraSession::UpdateProtocolType",
         kCamera,
         [](unsigned id) { CameraSession::UpdateProtocolType(Stream::ProtocolType(5), id); },
         {{7, "5"}}},
        {"CameraSession::UpdatePreviewMode",
         kCamera,
         [](unsigned id) { CameraSession::UpdatePreviewMode(Stream::PreviewMode(1), id); },
         {{11, "1"}}},
        {"CameraSession::UpdateStreamProtocolType",
         kCamera,
         [](unsigned id) { CameraSession::UpdateStreamProtocolType(Stream::StreamProtocolType(2), id); },
         {{17, "2"}}},
        {"CameraSession::UpdateTranscoderStreamIDInfoID",
         kCamera,
         [](unsigned id) { CameraSession::UpdateTranscoderStreamIDInfoID(8, id); },
         {{9, "8"}}},
        {"CameraSession::UpdateSMSID", kCamera, [](unsigned id) { CameraSession::UpdateSMSID(4, id); }, {{8, "4"}}},
        {"CameraSession::UpdateDoorID", kCamera, [](unsigned id) { CameraSession::UpdateDoorID(6, id); }, {{16, "6"}}},

        {"AlarmInputNodeSession::UpdateName",
         kAlarmInput,
         [](unsigned id) { AlarmInputNodeSession::UpdateName("In'1", id); },
         {{2, "In'1"}}},
        {"AlarmInputNodeSession::UpdateGroupID",
         kAlarmInput,
         [](unsigned id) { AlarmInputNodeSession::UpdateGroupID(9, id); },
         {{1, "9"}}},
        {"AlarmInputNodeSession::UpdateSequence",
         kAlarmInput,
         [](unsigned id) { AlarmInputNodeSession::UpdateSequence(3, id); },
         {{6, "3"}}},
        {"RegionNodeSession::UpdateName",
         kRegion,
         [](unsigned id) { RegionNodeSession::UpdateName("Zone'1", id); },
         {{2, "Zone'1"}}},
        {"RegionNodeSession::UpdateGroupID",
         kRegion,
         [](unsigned id) { RegionNodeSession::UpdateGroupID(9, id); },
         {{1, "9"}}},
        {"RegionNodeSession::UpdateSequence",
         kRegion,
         [](unsigned id) { RegionNodeSession::UpdateSequence(3, id); },
         {{5, "3"}}},
        {"AlarmOutputNodeSession::UpdateName",
         kAlarmOutput,
         [](unsigned id) { AlarmOutputNodeSession::UpdateName("Out'1", id); },
         {{2, "Out'1"}}},
        {"AlarmOutputNodeSession::UpdateGroupID",
         kAlarmOutput,
         [](unsigned id) { AlarmOutputNodeSession::UpdateGroupID(9, id); },
         {{1, "9"}}},
        {"AlarmOutputNodeSession::UpdateSequence",
         kAlarmOutput,
         [](unsigned id) { AlarmOutputNodeSession::UpdateSequence(3, id); },
         {{6, "3"}}},
        {"ACSDoorNodeSession::UpdateName",
         kDoor,
         [](unsigned id) { ACSDoorNodeSession::UpdateName("Door'1", id); },
         {{2, "Door'1"}}},
        {"ACSDoorNodeSession::UpdateGroupID",
         kDoor,
         [](unsigned id) { ACSDoorNodeSession::UpdateGroupID(9, id); },
         {{1, "9"}}},
        {"ACSDoorNodeSession::UpdateSequence",
         kDoor,
         [](unsigned id) { ACSDoorNodeSession::UpdateSequence(3, id); },
         {{6, "3"}}},
        {"ChannelControllerNodeSession::UpdateName",
         kController,
         [](unsigned id) { ChannelControllerNodeSession::UpdateName("Ctl'1", id); },
         {{2, "Ctl'1"}}},
        {"ChannelControllerNodeSession::UpdateGroupID",
         kController,
         [](unsigned id) { ChannelControllerNodeSession::UpdateGroupID(9, id); },
         {{1, "9"}}},
        {"ChannelControllerNodeSession::UpdateSequence",
         kController,
         [](unsigned id) { ChannelControllerNodeSession::UpdateSequence(3, id); },
         {{6, "3"}}},

        {"ViewSession::UpdateName",
         kViewInfo,
         [](unsigned id) { ViewSession::UpdateName("Hall's Wall", id); },
         {{1, "Hall's Wall"}}},
        {"ViewSession::UpdateViewType",
         kViewInfo,
         [](unsigned id) { ViewSession::UpdateViewType(View::CustomView, id); },
         {{2, "1"}}},
        {"ViewSession::UpdateSplitType",
         kViewInfo,
         [](unsigned id) { ViewSession::UpdateSplitType(View::SplitCustom, id); },
         {{3, "200"}}},
        {"ViewSession::UpdateCameraIDs",
         kViewInfo,
         [](unsigned id) {
             std::vector<unsigned int> cameraIds(64, 0xFFFFFFFF);
             cameraIds[0] = 12;
             cameraIds[1] = 7;
             ViewSession::UpdateCameraIDs(cameraIds, id);
         },
         {{4, TwelveSevenThenEmpty()}}},
        {"ViewSession::UpdateCustomSplitID",
         kViewInfo,
         [](unsigned id) { ViewSession::UpdateCustomSplitID(0xFFFFFFFF, id); },
         {{5, "-1"}}},

        {"CustomSplitSession::Update",
         kCustomSplit,
         [](unsigned id) { CustomSplitSession::Update(TwoCellSplit(id)); },
         {{1, "2"}, {2, "3"}, {3, "4"}, {4, "0,0,1,1;1,0,1,1"}}},
    };
    return cases;
}

using UpdateOperationsTest = DatabaseTest;

TEST_F(UpdateOperationsTest, EachUpdateChangesOnlyItsColumnsOfOnlyItsRow)
{
    for (const Table* table :
         {&kGrouping, &kCamera, &kAlarmInput, &kRegion, &kAlarmOutput, &kDoor, &kController, &kViewInfo, &kCustomSplit})
        ASSERT_TRUE(EntityDB().Execute(table->seed)) << table->name;

    for (const UpdateCase& testCase : Cases()) {
        SCOPED_TRACE(testCase.operation);
        const auto before = StoredRows(testCase.table.name, testCase.table.columnCount);
        ASSERT_EQ(before.size(), 2u);
        auto expected = before;
        for (const auto& [column, text] : testCase.changedColumns) {
            ASSERT_NE(before[1][column], text) << "the case must change column " << column;
            expected[1][column] = text;
        }

        testCase.update(2);

        EXPECT_EQ(StoredRows(testCase.table.name, testCase.table.columnCount), expected);
        // Later cases start from the rows as they are now; row 1 is never touched.
    }
}

}  // namespace update_operations_test
}  // namespace corvane::test
