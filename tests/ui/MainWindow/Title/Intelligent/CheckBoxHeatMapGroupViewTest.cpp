#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ReportCameraTreeFixture.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"

namespace corvane::test {
namespace check_box_heat_map_group_view_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A shown view over a model, every group unfolded.
class CheckBoxHeatMapGroupViewTest : public ReportCameraTreeFixture
{
protected:
    void Show(QAbstractItemModel& model)
    {
        m_view.setModel(&model);
        m_view.resize(400, 2400);
        m_view.show();
        m_view.expandAll();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    }

    QModelIndex Row(const std::string& group, const std::string& camera = {}) const
    {
        return camera.empty() ? RowNamed(*m_view.model(), group) : Child(*m_view.model(), group, camera);
    }

    int CheckedHall() const
    {
        int checked = 0;
        for (int row = 0; row < kHallCameras; ++row)
            checked += State(m_view.model()->index(row, 0, Row("Hall Recorder"))) == Qt::Checked;
        return checked;
    }

    Corvane::CCheckBoxHeatMapGroupView m_view;
};

TEST_F(CheckBoxHeatMapGroupViewTest, AGroupClickChecksItsCamerasInRowOrderUpToTheLimitOf64)
{
    Corvane::CHeatMapCameraModel model(Host().GetIGroupManager(), nullptr);
    Show(model);
    ASSERT_EQ(model.rowCount(Row("Hall Recorder")), kHallCameras);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole), QVariant(64));

    ClickBox(m_view, Row("Hall Recorder"));
    EXPECT_EQ(CheckedHall(), 64);
    EXPECT_EQ(State(Row("Hall Recorder", Hall(64))), Qt::Checked);
    EXPECT_EQ(State(Row("Hall Recorder", Hall(65))), Qt::Unchecked) << "the walk stops at the limit";
    EXPECT_EQ(State(Row("Hall Recorder")), Qt::PartiallyChecked);

    // At the limit a click can only uncheck, yet it is still reported.
    QSignalSpy sent(&m_view, &Corvane::CCheckBoxHeatMapGroupView::SignalSendModelIndex);
    Click(m_view, Row("Hall Recorder", Hall(70)));
    EXPECT_EQ(State(Row("Hall Recorder", Hall(70))), Qt::Unchecked);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].toModelIndex(), Row("Hall Recorder", Hall(70)));

    Click(m_view, Row("Hall Recorder", Hall(1)));
    EXPECT_EQ(State(Row("Hall Recorder", Hall(1))), Qt::Unchecked);
    Click(m_view, Row("Hall Recorder", Hall(70)));
    EXPECT_EQ(State(Row("Hall Recorder", Hall(70))), Qt::Checked) << "below the limit again";
    EXPECT_EQ(CheckedHall(), 64);
}

TEST_F(CheckBoxHeatMapGroupViewTest, AGroupTogglesOnlyOnItsBoxAndACameraAnywhereOnItsRow)
{
    Corvane::CHeatMapCameraModel model(Host().GetIGroupManager(), nullptr);
    Show(model);
    const QModelIndex lobby = Row("Lobby Recorder");

    Click(m_view, lobby);
    EXPECT_EQ(State(lobby), Qt::Unchecked) << "a click on the group's name only selects it";
    ClickBox(m_view, lobby);
    EXPECT_EQ(State(lobby), Qt::Checked);
    EXPECT_EQ(State(Row("Lobby Recorder", "Desk_Lobby Recorder")), Qt::Checked);
    ClickBox(m_view, lobby);
    EXPECT_EQ(State(lobby), Qt::Unchecked);

    Click(m_view, Row("Lobby Recorder", "Desk_Lobby Recorder"), Qt::AltModifier);
    EXPECT_EQ(State(Row("Lobby Recorder", "Desk_Lobby Recorder")), Qt::Unchecked) << "Alt-click does nothing";
    Click(m_view, Row("Lobby Recorder", "Desk_Lobby Recorder"), Qt::ControlModifier);
    EXPECT_EQ(State(Row("Lobby Recorder", "Desk_Lobby Recorder")), Qt::Checked) << "Control-click toggles";
    EXPECT_EQ(State(lobby), Qt::PartiallyChecked);
    ClickBox(m_view, lobby);
    EXPECT_EQ(State(lobby), Qt::Checked) << "a partly checked group is checked whole by one click";
}

TEST_F(CheckBoxHeatMapGroupViewTest, ShiftReleaseChecksTheSelectionUnlessAllAreChecked)
{
    Corvane::CHeatMapCameraModel model(Host().GetIGroupManager(), nullptr);
    Show(model);
    const QModelIndex door = Row("Lobby Recorder", "Door_Lobby Recorder");
    const QModelIndex desk = Row("Lobby Recorder", "Desk_Lobby Recorder");
    const QModelIndex yard = Row("Lobby Recorder", "Yard_Lobby Recorder");
    model.setData(door, Qt::Checked, Qt::CheckStateRole);
    model.setData(desk, Qt::Checked, Qt::CheckStateRole);

    m_view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view.setCurrentIndex(door);
    Click(m_view, yard, Qt::ShiftModifier);
    ASSERT_EQ(m_view.selectionModel()->selectedRows().size(), 3);
    EXPECT_EQ(State(yard), Qt::Checked);
    EXPECT_EQ(State(Row("Lobby Recorder")), Qt::Checked);

    Click(m_view, yard, Qt::ShiftModifier);
    EXPECT_EQ(State(door), Qt::Unchecked);
    EXPECT_EQ(State(desk), Qt::Unchecked);
    EXPECT_EQ(State(yard), Qt::Unchecked);
}

TEST_F(CheckBoxHeatMapGroupViewTest, PeopleCountingLimitsFollowTheModeAndCountGroupsInGroupModes)
{
    {
        Corvane::CPeopleCountingCameraModel model(Host().GetIGroupManager(), nullptr, Corvane::OneCameraOnePeriod);
        Show(model);
        ClickBox(m_view, Row("Lobby Recorder"));
        EXPECT_EQ(State(Row("Lobby Recorder", "Door_Lobby Recorder")), Qt::Checked);
        EXPECT_EQ(State(Row("Lobby Recorder", "Desk_Lobby Recorder")), Qt::Unchecked) << "limit 1";
        Click(m_view, Row("Yard Recorder", "Gate_Yard Recorder"));
        EXPECT_EQ(State(Row("Yard Recorder", "Gate_Yard Recorder")), Qt::Unchecked);
    }
    {
        Corvane::CPeopleCountingCameraModel model(Host().GetIGroupManager(), nullptr, Corvane::MultiCameraOnePeriod);
        Show(model);
        model.setData(Row("Lobby Recorder", "Yard_Lobby Recorder"), Qt::Checked, Qt::CheckStateRole);
        ClickBox(m_view, Row("Lobby Recorder"));
        EXPECT_EQ(State(Row("Lobby Recorder", "Door_Lobby Recorder")), Qt::Checked);
        EXPECT_EQ(State(Row("Lobby Recorder", "Desk_Lobby Recorder")), Qt::Unchecked)
            << "cameras checked before count towards the limit of 2";
    }
    {
        Corvane::CPeopleCountingCameraModel model(Host().GetIGroupManager(), nullptr, Corvane::MultiGroupOnePeriod);
        Show(model);
        m_view.m_nCheckMode = 0;
        EXPECT_EQ(model.rowCount(Row("Lobby Recorder")), 0) << "group modes list no cameras";
        Click(m_view, Row("Lobby Recorder"));
        Click(m_view, Row("Hall Recorder"));
        Click(m_view, Row("Yard Recorder"));
        EXPECT_EQ(State(Row("Lobby Recorder")), Qt::Checked) << "a group without rows is a leaf";
        EXPECT_EQ(State(Row("Hall Recorder")), Qt::Checked);
        EXPECT_EQ(State(Row("Yard Recorder")), Qt::Unchecked) << "two groups at most";
        QVector<unsigned int> ids;
        model.GetCheckedGroupIDs(ids);
        EXPECT_THAT(ids, ElementsAre(GroupID("Lobby Recorder"), GroupID("Hall Recorder")));
        QList<QString> names;
        model.GetCheckedGroupNames(names);
        EXPECT_THAT(names, ElementsAre("Lobby Recorder", "Hall Recorder"));
    }
}

TEST_F(CheckBoxHeatMapGroupViewTest, TheMenuUnfoldsOrFoldsTheWholeTreeAndIsOfferedOffCameraRowsOnly)
{
    Corvane::CHeatMapCameraModel model(Host().GetIGroupManager(), nullptr);
    Show(model);
    const QPoint camera = m_view.visualRect(Row("Lobby Recorder", "Desk_Lobby Recorder")).center();
    EXPECT_THAT(ContextMenu(m_view, camera), IsEmpty());
    const QPoint group = m_view.visualRect(Row("Lobby Recorder")).center();
    EXPECT_THAT(ContextMenu(m_view, group), ElementsAre("All Expand[x]", "All Shrink"))
        << "every group unfolded: the expand entry is marked";

    m_view.collapseAll();
    const QPoint empty(5, m_view.viewport()->height() - 5);
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().at(1)->isCheckable()) << "all folded: the shrink entry is marked";
        menu->actions().at(0)->trigger();
        menu->close();
    });
    emit m_view.customContextMenuRequested(empty);
    EXPECT_TRUE(m_view.isExpanded(Row("Hall Recorder"))) << "All Expand unfolds every group";
}

TEST_F(CheckBoxHeatMapGroupViewTest, TheModelsCollectTheirCheckedCamerasInTreeOrder)
{
    Corvane::CHeatMapCameraModel model(Host().GetIGroupManager(), nullptr);
    QVector<CameraStruct> cameras;
    model.GetCheckedCameraStructs(cameras);
    EXPECT_THAT(cameras, IsEmpty());

    model.setData(Child(model, "Yard Recorder", "Gate_Yard Recorder"), Qt::Checked, Qt::CheckStateRole);
    model.setData(Child(model, "Lobby Recorder", "Yard_Lobby Recorder"), Qt::Checked, Qt::CheckStateRole);
    model.setData(Child(model, "Lobby Recorder", "Door_Lobby Recorder"), Qt::Checked, Qt::CheckStateRole);
    model.GetCheckedCameraStructs(cameras);
    std::vector<std::string> names;
    for (const CameraStruct& camera : cameras)
        names.push_back(camera.CameraName);
    EXPECT_THAT(names, ElementsAre("Door_Lobby Recorder", "Yard_Lobby Recorder", "Gate_Yard Recorder"));

    QVector<unsigned int> ids{7};
    model.GetCheckedCameraIDs(ids, RowNamed(model, "Lobby Recorder"));
    EXPECT_THAT(ids, ElementsAre(7u, CameraID("Door_Lobby Recorder"), CameraID("Yard_Lobby Recorder")))
        << "appended below the parent given";
    EXPECT_EQ(State(RowNamed(model, "Warehouse Panel")), Qt::Unchecked) << "every node shows a box";

    model.ResetCheckState();
    model.GetCheckedCameraStructs(cameras);
    EXPECT_THAT(cameras, IsEmpty()) << "the reset reaches the cameras through their groups";
}

TEST_F(CheckBoxHeatMapGroupViewTest, ARemovedRangeReportsItsFirstCameraOnly)
{
    Corvane::CHeatMapCameraModel model(Host().GetIGroupManager(), nullptr);
    QSignalSpy removed(&model, &Corvane::CHeatMapCameraModel::SignalCameraRemoved);
    const QModelIndex lobby = RowNamed(model, "Lobby Recorder");
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "OnRowsAboutToBeRemoved", Q_ARG(QModelIndex, lobby), Q_ARG(int, 0),
                                          Q_ARG(int, 2)));
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "OnRowsAboutToBeRemoved", Q_ARG(QModelIndex, QModelIndex()),
                                          Q_ARG(int, 0), Q_ARG(int, 0)));
    ASSERT_EQ(removed.count(), 1) << "a group row reports nothing";
    EXPECT_EQ(removed[0][0].toUInt(), CameraID("Door_Lobby Recorder"));
}

TEST_F(CheckBoxHeatMapGroupViewTest, TheSharedModelIsMadeOnceWithItsOwner)
{
    QObject owner;
    Corvane::CHeatMapCameraModel* first = Corvane::CHeatMapCameraModel::Instance(Host().GetIGroupManager(), &owner);
    EXPECT_EQ(first->QObject::parent(), &owner);
    EXPECT_EQ(Corvane::CHeatMapCameraModel::Instance(Host().GetIGroupManager(), nullptr), first);
    CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapCameraModel>::ReleaseInstance();
    EXPECT_EQ(CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapCameraModel>::ExistingInstance(), nullptr);
}

}  // namespace check_box_heat_map_group_view_test
}  // namespace corvane::test
