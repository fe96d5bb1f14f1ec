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

}  // namespace import_group_widget_test
