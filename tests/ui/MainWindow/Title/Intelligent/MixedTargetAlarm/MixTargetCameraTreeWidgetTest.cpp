// The console's camera panel over the client's camera tree: what a
// double-click reports, and which cameras it reports when rows leave the tree.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "MixedTargetConsoleFixture.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetCameraShrinkWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetCameraTreeWidget.h"

namespace mixed_target_camera_panel_test {

using Corvane::CMixTargetCameraTreeWidget;

class MixTargetCameraTreeWidgetTest : public mixed_target_console_test::CMixedTargetConsoleFixture
{
protected:
    QTreeView* TreeOf(CMixTargetCameraTreeWidget& panel) { return panel.findChild<QTreeView*>("treeView"); }

    // The panel's row of the camera, or of the group when camera is empty.
    QModelIndex Row(CMixTargetCameraTreeWidget& panel, const QString& text)
    {
        const QAbstractItemModel* model = TreeOf(panel)->model();
        const QModelIndexList rows =
            model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return rows.value(0);
    }

    static QList<uint> Reported(const QSignalSpy& spy)
    {
        QList<uint> ids;
        for (const QList<QVariant>& call : spy)
            ids.append(call.at(0).toUInt());
        return ids;
    }
};

TEST_F(MixTargetCameraTreeWidgetTest, ADoubleClickReportsACameraRowOnly)
{
    CMixTargetCameraTreeWidget panel;
    QSignalSpy clicked(&panel, &CMixTargetCameraTreeWidget::SignalCameraDClicked);
    const QModelIndex group = Row(panel, "Roof Recorder");
    ASSERT_TRUE(group.isValid());
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "OnCameraItemDClicked", Q_ARG(QModelIndex, group)));
    EXPECT_EQ(clicked.count(), 0) << "a group row";
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "OnCameraItemDClicked", Q_ARG(QModelIndex, QModelIndex())));
    EXPECT_EQ(clicked.count(), 0) << "no row";

    const QModelIndex attic = group.model()->index(1, 0, group);
    ASSERT_EQ(attic.data(CorvaGUIToolkit::CameraIDRole).toUInt(), Cam("Attic"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "OnCameraItemDClicked", Q_ARG(QModelIndex, attic)));
    ASSERT_EQ(clicked.count(), 1);
    const auto* camera = static_cast<corvane::ICamera*>(clicked.at(0).at(0).value<void*>());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetCameraID(), Cam("Attic"));

    panel.SetCurIdxByCameraID(Cam("Stairs"));
    EXPECT_EQ(TreeOf(panel)->currentIndex().data(CorvaGUIToolkit::CameraIDRole).toUInt(), Cam("Stairs"));
}

TEST_F(MixTargetCameraTreeWidgetTest, EveryCameraThatLeavesTheTreeIsReported)
{
    const QList<uint> roofAtticLift{Cam("Roof"), Cam("Attic"), Cam("Lift")};
    const uint stairs = Cam("Stairs");
    CMixTargetCameraTreeWidget panel;
    QSignalSpy removed(&panel, &CMixTargetCameraTreeWidget::SignalCameraRemoved);
    ASSERT_TRUE(Tree().DeleteCamera(stairs));
    ResourceSiteTest::Deliver();
    EXPECT_EQ(Reported(removed), QList<uint>{stairs});

    // A group takes its remaining cameras along in one change.
    removed.clear();
    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Roof Recorder")));
    ResourceSiteTest::Deliver();
    EXPECT_EQ(Reported(removed), roofAtticLift);
}

TEST_F(MixTargetCameraTreeWidgetTest, WithoutACameraTreeThePanelIsEmptyAndSilent)
{
    m_client->SetEncodeGroupMgrModel(nullptr);
    CGroupMgr::ReleaseInstance();
    CMixTargetCameraTreeWidget panel;
    QSignalSpy removed(&panel, &CMixTargetCameraTreeWidget::SignalCameraRemoved);
    QSignalSpy clicked(&panel, &CMixTargetCameraTreeWidget::SignalCameraDClicked);
    EXPECT_EQ(TreeOf(panel)->model(), nullptr);
    panel.SetCurIdxByCameraID(Cam("Roof"));
    ASSERT_TRUE(Tree().DeleteCamera(Cam("Roof")));
    ResourceSiteTest::Deliver();
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(MixTargetCameraTreeWidgetTest, TheStripButtonAsksToSlideThePanel)
{
    CMixTargetCameraTreeWidget panel;
    QSignalSpy shrink(&panel, &CMixTargetCameraTreeWidget::SignalBtnShrink);
    auto* button = panel.findChild<Corvane::CMixTargetCameraShrinkWid*>()->findChild<QPushButton*>("btnShrink");
    button->click();
    button->click();
    EXPECT_EQ(shrink.count(), 2);
    EXPECT_FALSE(button->isChecked()) << "its look alternates with each click";
}

}  // namespace mixed_target_camera_panel_test
