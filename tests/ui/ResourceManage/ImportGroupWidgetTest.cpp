#include "ui/ResourceManage/ImportGroupWidget.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/NodeKind.h"
#include "ResourceOperatorTest.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/GroupTreeView.h"
#include "ui/ResourceManage/ImportGroupResModel.h"

namespace import_group_widget_test {

constexpr unsigned long kEnd = ~0ul;

Dataloom::LogicNodeParam Cameras()
{
    Dataloom::LogicNodeParam param;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    return param;
}

class ImportGroupWidgetTest : public resource_operator_test::ResourceOperatorTest
{
protected:
    QTreeView* Tree(CImportGroupWidget& widget)
    {
        return widget.findChild<CGroupTreeView*>(QStringLiteral("m_pGroupView"));
    }
    static QStringList GroupRows(QTreeView* view)
    {
        QStringList names;
        for (int row = 0; view->model() && row < view->model()->rowCount(); ++row)
            names << view->model()->index(row, 0).data().toString();
        return names;
    }
    static std::size_t CameraCount(unsigned int groupID)
    {
        corvane::CCameraGroup::CameraList cameras;
        ResourceSiteTest::Tree().FindCamerasByGroupID(cameras, groupID);
        return cameras.size();
    }
};

TEST_F(ImportGroupWidgetTest, GroupAndCameraRowsCarryDeleteAndModify)
{
    Corvane::CImportGroupResModel model(Cameras(), nullptr);
    const QModelIndex group = model.index(0, 0);
    const QModelIndex camera = model.index(0, 0, group);
    ASSERT_EQ(camera.data(CorvaGUIToolkit::NodeKindRole).toUInt(), unsigned(Dataloom::CameraNode));

    for (const QModelIndex& row : {group, camera}) {
        EXPECT_EQ(row.data(CorvaGUIToolkit::ActionTextRole).toString(), QStringLiteral("Delete"));
        EXPECT_EQ(row.data(CorvaGUIToolkit::SecondActionTextRole).toString(), QStringLiteral("Modify"));
        EXPECT_FALSE(row.data(CorvaGUIToolkit::ActionIconRole).value<QPixmap>().isNull());
        EXPECT_FALSE(row.data(CorvaGUIToolkit::SecondActionIconRole).value<QPixmap>().isNull());
    }
    EXPECT_EQ(group.data(Qt::DisplayRole).toString(), QStringLiteral("Lobby Recorder")) << "the library's own answer";
    EXPECT_EQ(model.supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
}

TEST_F(ImportGroupWidgetTest, ANullModelEmptiesTheTreeAndTheSameKindAgainChangesNothing)
{
    Corvane::CImportGroupResModel model(Cameras(), nullptr);
    CImportGroupWidget widget(nullptr);
    widget.SetModel(CImportGroupWidget::AlarmInput, nullptr);
    EXPECT_FALSE(widget.IsAddGroupEnabled());
    EXPECT_TRUE(GroupRows(Tree(widget)).isEmpty());

    widget.SetModel(CImportGroupWidget::AlarmInput, &model);
    EXPECT_FALSE(widget.IsAddGroupEnabled());
    EXPECT_TRUE(GroupRows(Tree(widget)).isEmpty());
}

TEST_F(ImportGroupWidgetTest, ThirdPartyKindShowsOnlyThirdPartyGroups)
{
    CGroupMgrInterface facade;
    ASSERT_TRUE(facade.CreateGroup(QStringLiteral("Bays"), true, kEnd));
    Deliver();
    Corvane::CImportGroupResModel model(Cameras(), nullptr);
    CImportGroupWidget widget(nullptr);

    widget.SetModel(CImportGroupWidget::Camera, &model);
    EXPECT_EQ(GroupRows(Tree(widget)), (QStringList{"Lobby Recorder", "Yard Recorder", "Warehouse Panel"}));
    widget.SetModel(CImportGroupWidget::ThirdPartyCamera, &model);
    EXPECT_EQ(GroupRows(Tree(widget)), QStringList{"Bays"});
    EXPECT_TRUE(widget.IsAddGroupEnabled());
}

TEST_F(ImportGroupWidgetTest, CreateGroupFindsAnExistingGroupOrMakesOne)
{
    Corvane::CImportGroupResModel model(Cameras(), nullptr);
    CImportGroupWidget widget(nullptr);
    EXPECT_EQ(widget.CreateGroup(QStringLiteral("Lobby Recorder")), 0xFFFFFFFFu) << "no model yet";
    widget.SetModel(CImportGroupWidget::Camera, &model);

    EXPECT_EQ(widget.CreateGroup(QStringLiteral("Lobby Recorder")), GroupID("Lobby Recorder"));
    EXPECT_EQ(widget.CreateGroup(QString()), 0xFFFFFFFFu);
    const unsigned int made = widget.CreateGroup(QStringLiteral("Spare"));
    EXPECT_EQ(made, GroupID("Spare"));
    corvane::CGroupManager::GroupList groups;
    ResourceSiteTest::Tree().GetAllGroups(groups);
    EXPECT_EQ(groups.size(), 4u);
}

TEST_F(ImportGroupWidgetTest, DeletingAGroupRowAsksThenEmptiesTheGroupAndKeepsIt)
{
    Corvane::CImportGroupResModel model(Cameras(), nullptr);
    CImportGroupWidget widget(nullptr);
    widget.SetModel(CImportGroupWidget::Camera, &model);
    QTreeView* view = Tree(widget);
    const unsigned int lobby = GroupID("Lobby Recorder");
    ASSERT_EQ(CameraCount(lobby), 3u);
    const QModelIndex group = view->model()->index(0, 0);
    view->selectionModel()->select(group, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    CorvaGUIToolkit::CDialogScript::Push(QDialog::Rejected);
    emit static_cast<CGroupTreeView*>(view)->SignalClicked(group, CorvaGUIToolkit::ActionIconRole);
    EXPECT_EQ(CameraCount(lobby), 3u) << "declined";

    view->selectionModel()->select(group, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    CorvaGUIToolkit::CDialogScript::Push(QDialog::Accepted);
    emit static_cast<CGroupTreeView*>(view)->SignalClicked(group, CorvaGUIToolkit::ActionIconRole);
    EXPECT_EQ(CameraCount(lobby), 0u);
    EXPECT_TRUE(ResourceSiteTest::Tree().FindGroupByID(lobby)) << "the group stays";
}

// Dropped groups land, in their order, just above the group on the drop row
// (the first not dropped from there on); below the last row, at the end.
TEST_F(ImportGroupWidgetTest, DroppedGroupsLandInTheirOrderAboveTheDropRow)
{
    CGroupMgrInterface facade;
    for (const char* name : {"Aisle", "Bay", "Cellar"})
        ASSERT_TRUE(facade.CreateGroup(QString::fromLatin1(name), false, kEnd));
    Deliver();
    Corvane::CImportGroupResModel model(Cameras(), nullptr);
    CImportGroupWidget widget(nullptr);
    widget.SetModel(CImportGroupWidget::Camera, &model);
    auto* view = static_cast<CGroupTreeView*>(Tree(widget));
    const QStringList initial = GroupRows(view);
    ASSERT_EQ(initial, (QStringList{"Lobby Recorder", "Yard Recorder", "Warehouse Panel", "Aisle", "Bay", "Cellar"}));

    const struct
    {
        const char* what;
        QStringList dragged;
        int dropRow;
        QStringList expected;
    } cases[] = {
        {"one group up",
         {"Cellar"},
         1,
         {"Lobby Recorder", "Cellar", "Yard Recorder", "Warehouse Panel", "Aisle", "Bay"}},
        {"one group down",
         {"Lobby Recorder"},
         3,
         {"Yard Recorder", "Warehouse Panel", "Lobby Recorder", "Aisle", "Bay", "Cellar"}},
        {"several groups down",
         {"Lobby Recorder", "Yard Recorder"},
         4,
         {"Warehouse Panel", "Aisle", "Lobby Recorder", "Yard Recorder", "Bay", "Cellar"}},
        {"several groups up",
         {"Bay", "Cellar"},
         1,
         {"Lobby Recorder", "Bay", "Cellar", "Yard Recorder", "Warehouse Panel", "Aisle"}},
        {"groups from above and below",
         {"Yard Recorder", "Bay"},
         3,
         {"Lobby Recorder", "Warehouse Panel", "Yard Recorder", "Bay", "Aisle", "Cellar"}},
        {"onto the last row",
         {"Lobby Recorder"},
         5,
         {"Yard Recorder", "Warehouse Panel", "Aisle", "Bay", "Lobby Recorder", "Cellar"}},
        {"below the last row",
         {"Lobby Recorder", "Aisle"},
         6,
         {"Yard Recorder", "Warehouse Panel", "Bay", "Cellar", "Lobby Recorder", "Aisle"}},
        {"onto a dragged group", {"Yard Recorder", "Warehouse Panel"}, 2, initial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int position = 0; position < initial.size(); ++position)
            ASSERT_TRUE(ResourceSiteTest::Tree().ChangeGroupOrder(GroupID(initial[position].toStdString()),
                                                                  static_cast<std::uint64_t>(position)));
        Deliver();
        ASSERT_EQ(GroupRows(view), initial);
        view->selectionModel()->clearSelection();
        for (const QString& name : c.dragged) {
            const int row = initial.indexOf(name);
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        emit view->SignalDrop(c.dropRow, -1);
        Deliver();
        EXPECT_EQ(GroupRows(view), c.expected);
    }
}

}  // namespace import_group_widget_test
