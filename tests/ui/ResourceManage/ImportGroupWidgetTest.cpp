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
#include "logical/Entity/Camera.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "controller/Plugin/PluginManager.h"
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
        // Yard to Bay as G1 to G4.
        {"G2 onto the upper half of G4",
         {"Warehouse Panel"},
         4,
         {"Lobby Recorder", "Yard Recorder", "Aisle", "Warehouse Panel", "Bay", "Cellar"}},
        {"G2 onto the lower half of G4",
         {"Warehouse Panel"},
         5,
         {"Lobby Recorder", "Yard Recorder", "Aisle", "Bay", "Warehouse Panel", "Cellar"}},
        {"G2 onto itself", {"Warehouse Panel"}, 2, initial},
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

// The roof recorder's four cameras and the lobby's door camera in one group:
// K1 to K5.
class ResourceReorderTest : public ImportGroupWidgetTest
{
protected:
    void SetUp() override
    {
        ImportGroupWidgetTest::SetUp();
        ASSERT_TRUE(AddRoofRecorder(7));
        m_roof = GroupID("Roof Recorder");
        m_lobby = GroupID("Lobby Recorder");
        corvane::CCameraGroup::CameraList lobby;
        ResourceSiteTest::Tree().FindCamerasByGroupID(lobby, m_lobby);
        ASSERT_EQ(lobby.size(), 3u);
        ASSERT_TRUE(ResourceSiteTest::Tree().CameraMoveTo(lobby[0]->GetID(), m_lobby, m_roof, 4));
        Deliver();
        m_model = std::make_unique<Corvane::CImportGroupResModel>(Cameras(), nullptr);
        m_widget = std::make_unique<CImportGroupWidget>(nullptr);
        m_widget->SetModel(CImportGroupWidget::Camera, m_model.get());
        m_names = Names(m_roof);
        ASSERT_EQ(m_names.size(), 5);
    }
    void TearDown() override
    {
        m_widget.reset();
        m_model.reset();
        ImportGroupWidgetTest::TearDown();
    }

    static QStringList Names(unsigned int groupID)
    {
        corvane::CCameraGroup::CameraList cameras;
        ResourceSiteTest::Tree().FindCamerasByGroupID(cameras, groupID);
        QStringList names;
        for (const auto& camera : cameras)
            names << QString::fromStdString(camera->GetCameraName());
        return names;
    }
    CGroupTreeView* View() { return static_cast<CGroupTreeView*>(Tree(*m_widget)); }
    QModelIndex GroupRow(unsigned int groupID)
    {
        QAbstractItemModel* model = View()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Dataloom::GroupIDRole).toUInt() == groupID)
                return model->index(row, 0);
        }
        return {};
    }
    // Selects the cameras at these positions of the group, as the operator would.
    void SelectCameras(unsigned int groupID, const std::vector<int>& positions)
    {
        View()->selectionModel()->clearSelection();
        for (int position : positions) {
            View()->selectionModel()->select(View()->model()->index(position, 0, GroupRow(groupID)),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    void Restore()
    {
        for (int i = 0; i < m_names.size(); ++i)
            ASSERT_TRUE(ResourceSiteTest::Tree().CameraMoveTo(CameraID(m_names[i].toStdString()), m_roof, m_roof,
                                                              static_cast<std::uint64_t>(i)));
        Deliver();
        ASSERT_EQ(Names(m_roof), m_names);
    }
    QStringList K(const std::vector<int>& order) const
    {
        QStringList names;
        for (int k : order)
            names << m_names[k - 1];
        return names;
    }

    std::unique_ptr<Corvane::CImportGroupResModel> m_model;
    std::unique_ptr<CImportGroupWidget> m_widget;
    unsigned int m_roof = 0;
    unsigned int m_lobby = 0;
    QStringList m_names;
};

TEST_F(ResourceReorderTest, CamerasDroppedInsideTheirGroupEndJustBeforeTheAnchor)
{
    const struct
    {
        const char* what;
        int dropChild;
        std::vector<int> expected;
    } cases[] = {
        {"K2 and K3 onto the upper half of K5", 4, {1, 4, 2, 3, 5}},
        {"onto the expanded group row", 0, {2, 3, 1, 4, 5}},
        {"onto the collapsed group row", 5, {1, 4, 5, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restore();
        SelectCameras(m_roof, {1, 2});
        emit View()->SignalDrop(c.dropChild, GroupRow(m_roof).row());
        Deliver();
        EXPECT_EQ(Names(m_roof), K(c.expected));
        EXPECT_TRUE(OpenNotices().isEmpty());
    }
}

TEST_F(ResourceReorderTest, CamerasDroppedIntoAnotherGroupLandFromTheDropRowOn)
{
    const QStringList lobbyBefore = Names(m_lobby);
    ASSERT_EQ(lobbyBefore.size(), 2);
    SelectCameras(m_roof, {0, 1});
    emit View()->SignalDrop(1, GroupRow(m_lobby).row());
    Deliver();
    EXPECT_EQ(Names(m_lobby), (QStringList{lobbyBefore[0], m_names[0], m_names[1], lobbyBefore[1]}));
    EXPECT_EQ(Names(m_roof), K({3, 4, 5}));
}

TEST_F(ResourceReorderTest, RefusedMovesAreToldOnceWithTheirNames)
{
    // The door camera's channel is in the lobby group once it goes back there.
    const QString doorCamera = m_names[4];
    ASSERT_TRUE(ResourceSiteTest::Tree().CameraMoveTo(CameraID(doorCamera.toStdString()), m_roof, m_lobby, 0));
    Deliver();
    m_names.removeLast();

    SetCameraLimitOfGroup(3);
    SelectCameras(m_roof, {0, 1});
    emit View()->SignalDrop(0, GroupRow(m_lobby).row());
    Deliver();
    const QStringList full{QStringLiteral("Operating failed! This group has maximum cameras. Failed list:\n") +
                           m_names[0] + QLatin1Char('\n') + m_names[1] + QLatin1Char('\n')};
    EXPECT_EQ(OpenNotices(), full);
    EXPECT_EQ(Names(m_roof), m_names) << "nothing moved";
}

TEST_F(ResourceReorderTest, CamerasAlreadyInTheTargetGroupAreToldOnlyWhenAllAre)
{
    // A second camera of each lobby channel stands in the roof group.
    CGroupMgrInterface facade;
    corvane::CCameraGroup::CameraList lobby;
    ResourceSiteTest::Tree().FindCamerasByGroupID(lobby, m_lobby);
    ASSERT_EQ(lobby.size(), 2u);
    QStringList twins;
    for (const auto& camera : lobby) {
        corvane::IAbstractChannel* channel =
            Host().GetIAbstractMarbDeviceManager()->CreateAbstractChannelCopy(camera->ToStruct().ChannelGUID);
        ASSERT_NE(channel, nullptr);
        const auto twin = facade.CreateCamera(channel, m_roof, kEnd);
        ASSERT_TRUE(twin);
        ASSERT_TRUE(twin->SetNickName("Twin " + camera->GetCameraName()));
        twins << QString::fromStdString(twin->GetCameraName());
    }
    Deliver();
    const QStringList roof = Names(m_roof);
    CloseNotices();

    SelectCameras(m_roof, {roof.indexOf(twins[0]), roof.indexOf(twins[1])});
    emit View()->SignalDrop(0, GroupRow(m_lobby).row());
    Deliver();
    EXPECT_EQ(OpenNotices(), QStringList{"Camera already exists."});

    CloseNotices();
    SelectCameras(m_roof, {0, roof.indexOf(twins[0])});
    emit View()->SignalDrop(0, GroupRow(m_lobby).row());
    Deliver();
    EXPECT_TRUE(OpenNotices().isEmpty()) << "one moved, one already there";
    EXPECT_EQ(Names(m_lobby).first(), m_names[0]);
}

}  // namespace import_group_widget_test
