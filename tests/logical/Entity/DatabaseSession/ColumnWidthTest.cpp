#include <functional>

#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"

namespace corvane::test {
namespace column_width_test {

// One text column and the session calls that write it into row 1 (group 1)
// and read it back.
struct TextColumn
{
    const char* table;
    const char* column;
    std::size_t width;
    std::function<void(const std::string& text)> write;
    std::function<std::string()> read;
};

GroupInfo Group(const std::string& name)
{
    GroupInfo group;
    group.ID = 1;
    group.Name = name;
    return group;
}

std::string ReadGroupName()
{
    std::vector<GroupInfo> groups;
    GroupSession::Query(groups);
    return groups.at(0).Name;
}

CameraInfo Camera()
{
    CameraInfo camera;
    camera.ID = 1;
    camera.GroupID = 1;
    return camera;
}

CameraInfo ReadCamera()
{
    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, 1);
    return cameras.at(0);
}

template <class Session, class Info>
Info ReadNode()
{
    std::vector<Info> nodes;
    Session::Query(nodes, 1);
    return nodes.at(0);
}

const std::vector<TextColumn>& Columns()
{
    static const std::vector<TextColumn> columns = {
        {"Grouping", "Name", 64, [](const std::string& text) { GroupSession::Insert(Group(text)); }, ReadGroupName},
        {"Grouping", "Name", 64,
         [](const std::string& text) {
             GroupSession::Insert(Group("short"));
             GroupSession::UpdateName(text, 1);
         },
         ReadGroupName},
        {"Camera", "Name", 128,
         [](const std::string& text) {
             CameraInfo camera = Camera();
             camera.Name = text;
             CameraSession::Insert(camera);
         },
         [] { return ReadCamera().Name; }},
        {"Camera", "Name", 128,
         [](const std::string& text) {
             CameraSession::Insert(Camera());
             CameraSession::UpdateName(text, 1);
         },
         [] { return ReadCamera().Name; }},
        {"Camera", "PID", 512,
         [](const std::string& text) {
             CameraInfo camera = Camera();
             camera.PID = text;
             CameraSession::Insert(camera);
         },
         [] { return ReadCamera().PID; }},
        {"Camera", "ChannelGUID", 64,
         [](const std::string& text) {
             CameraInfo camera = Camera();
             camera.ChannelGUID = text;
             CameraSession::Insert(camera);
         },
         [] { return ReadCamera().ChannelGUID; }},
        {"AlarmOutputNode", "PID", 512,
         [](const std::string& text) {
             AlarmOutputNodeInfo node;
             node.ID = node.GroupID = 1;
             node.PID = text;
             AlarmOutputNodeSession::Insert(node);
         },
         [] { return ReadNode<AlarmOutputNodeSession, AlarmOutputNodeInfo>().PID; }},
        {"AlarmInputNode", "AlarmInputGUID", 64,
         [](const std::string& text) {
             AlarmInputNodeInfo node;
             node.ID = node.GroupID = 1;
             node.AlarmInputGUID = text;
             AlarmInputNodeSession::Insert(node);
         },
         [] { return ReadNode<AlarmInputNodeSession, AlarmInputNodeInfo>().AlarmInputGUID; }},
        {"RegionNode", "RegionGUID", 64,
         [](const std::string& text) {
             RegionNodeInfo node;
             node.ID = node.GroupID = 1;
             node.RegionGUID = text;
             RegionNodeSession::Insert(node);
         },
         [] { return ReadNode<RegionNodeSession, RegionNodeInfo>().RegionGUID; }},
        {"ChannelControllerNode", "ControllerGUID", 64,
         [](const std::string& text) {
             ChannelControllerNodeInfo node;
             node.ID = node.GroupID = 1;
             node.ControllerGUID = text;
             ChannelControllerNodeSession::Insert(node);
         },
         [] { return ReadNode<ChannelControllerNodeSession, ChannelControllerNodeInfo>().ControllerGUID; }},
        {"DoorNode", "Name", 128,
         [](const std::string& text) {
             ACSDoorNodeInfo node;
             node.ID = node.GroupID = 1;
             ACSDoorNodeSession::Insert(node);
             ACSDoorNodeSession::UpdateName(text, 1);
         },
         [] { return ReadNode<ACSDoorNodeSession, ACSDoorNodeInfo>().Name; }},
    };
    return columns;
}

const std::string kEuro = "\xE2\x82\xAC";  // three bytes in UTF-8

struct TextCase
{
    const char* what;
    std::function<std::string(std::size_t width)> text;
    std::function<std::string(std::size_t width)> stored;
};

const TextCase kTextCases[] = {
    {"ASCII over the width", [](std::size_t w) { return std::string(w + 5, 'a'); },
     [](std::size_t w) { return std::string(w, 'a'); }},
    {"3-byte character straddling the limit", [](std::size_t w) { return std::string(w - 1, 'a') + kEuro + "z"; },
     [](std::size_t w) { return std::string(w - 1, 'a'); }},
    {"3-byte character ending at the limit", [](std::size_t w) { return std::string(w - 3, 'a') + kEuro + "z"; },
     [](std::size_t w) { return std::string(w - 3, 'a') + kEuro; }},
    {"exactly the width", [](std::size_t w) { return std::string(w - 2, 'a') + "''"; },
     [](std::size_t w) { return std::string(w - 2, 'a') + "''"; }},
};

using ColumnWidthTest = DatabaseTest;

void ClearTable(const TextColumn& column)
{
    EntityDB().Execute(std::string("DELETE FROM ") + column.table);
}

TEST_F(ColumnWidthTest, WrittenTextIsStoredCutToTheWidthOnACharacterBoundary)
{
    for (const TextColumn& column : Columns()) {
        for (const TextCase& textCase : kTextCases) {
            SCOPED_TRACE(std::string(column.table) + "." + column.column + ", " + textCase.what);
            ClearTable(column);
            const std::string expected = textCase.stored(column.width);

            column.write(textCase.text(column.width));

            EXPECT_EQ(StoredText(std::string("SELECT ") + column.column + " FROM " + column.table), expected);
            EXPECT_EQ(column.read(), expected);
        }
    }
}

// Rows written by another client may hold longer texts than ours would.
TEST_F(ColumnWidthTest, StoredOverlongTextIsReadCutToTheWidth)
{
    for (const TextColumn& column : Columns()) {
        SCOPED_TRACE(std::string(column.table) + "." + column.column);
        ClearTable(column);
        column.write("short");
        EntityDB().Execute(std::string("UPDATE ") + column.table + " SET " + column.column + " = ?",
                           {std::string(column.width - 2, 'b') + kEuro});

        EXPECT_EQ(column.read(), std::string(column.width - 2, 'b'));
    }
}

}  // namespace column_width_test
}  // namespace corvane::test
