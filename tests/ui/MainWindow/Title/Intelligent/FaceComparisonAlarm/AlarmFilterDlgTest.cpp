#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <vector>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "SimulatedSite/Site.h"
#include "logical/Entity/GroupManager.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTreeFixture.h"

namespace corvane::test {
namespace alarm_filter_dlg_test {

using Corvane::CAlarmFilterDlg;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

// The dialog over the host's group tree: "Lobby Recorder" (Door, Desk,
// Yard), "Yard Recorder" (Gate) and "Hall Recorder" (70 cameras).
class AlarmFilterDlgTest : public ReportCameraTreeFixture
{
protected:
    static std::vector<unsigned int> Lobby()
    {
        return {CameraID("Door_Lobby Recorder"), CameraID("Desk_Lobby Recorder"), CameraID("Yard_Lobby Recorder")};
    }

    static std::vector<unsigned int> HallCameras()
    {
        std::vector<unsigned int> ids;
        for (int number = 1; number <= kHallCameras; ++number)
            ids.push_back(CameraID(Hall(number)));
        return ids;
    }

    static std::vector<unsigned int> AllCameras()
    {
        std::vector<unsigned int> ids = Lobby();
        ids.push_back(CameraID("Gate_Yard Recorder"));
        const std::vector<unsigned int> hall = HallCameras();
        ids.insert(ids.end(), hall.begin(), hall.end());
        return ids;
    }

    static std::vector<unsigned int> Without(std::vector<unsigned int> ids, const std::vector<unsigned int>& gone)
    {
        for (unsigned int id : gone)
            ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
        return ids;
    }

    static Corvane::CCheckBoxHeatMapGroupView& View(CAlarmFilterDlg& dialog)
    {
        return *dialog.findChild<Corvane::CCheckBoxHeatMapGroupView*>(QStringLiteral("m_pTreeView"));
    }
    static QCheckBox& FailBox(CAlarmFilterDlg& dialog)
    {
        return *dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxDisplay"));
    }
    static QLineEdit& Search(CAlarmFilterDlg& dialog)
    {
        return *dialog.findChild<CorvaGUIToolkit::CLocationViewWidget*>(QStringLiteral("m_pLocationViewWidget"));
    }

    // Opens the dialog as the page does.
    static void Open(CAlarmFilterDlg& dialog)
    {
        dialog.AboutToShow();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // The state of a top-level row as the tree shows it.
    static int ShownState(CAlarmFilterDlg& dialog, const std::string& group)
    {
        return State(RowNamed(*View(dialog).model(), group));
    }
};

TEST_F(AlarmFilterDlgTest, AFreshDialogAnswersEveryCameraAndNoFailureDisplay)
{
    CAlarmFilterDlg dialog(nullptr, true);
    EXPECT_THAT(dialog.GetCheckedIDs(), UnorderedElementsAreArray(AllCameras()));
    EXPECT_FALSE(dialog.GetFaceContrastFailDisplay());
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Select Camera to Display"));
    EXPECT_EQ(dialog.size(), QSize(400, 450));
    EXPECT_TRUE(dialog.GetCloseBtn()->isVisibleTo(&dialog));
    EXPECT_EQ(FailBox(dialog).text(), QStringLiteral("Face Picture Comparison failure display "));
    EXPECT_FALSE(FailBox(dialog).isChecked());
    // The tree shows the model through the filter, every group checked.
    EXPECT_NE(View(dialog).model(), dialog.GetCameraModel());
    EXPECT_EQ(ShownState(dialog, "Lobby Recorder"), Qt::Checked);
    EXPECT_EQ(dialog.GetCameraModel()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

// Only a confirmation changes the answers; every other way out puts back
// the marks, the box and the search of the opening.
TEST_F(AlarmFilterDlgTest, OnlyConfirmingChangesTheFilter)
{
    struct CloseCase
    {
        const char* name;
        std::function<void(CAlarmFilterDlg&)> close;
        bool kept;
    };
    const CloseCase cases[] = {
        {"confirm", [](CAlarmFilterDlg& d) { QTest::mouseClick(d.GetConfirmBtn(), Qt::LeftButton); }, true},
        {"cancel", [](CAlarmFilterDlg& d) { QTest::mouseClick(d.GetCancelBtn(), Qt::LeftButton); }, false},
        {"close button", [](CAlarmFilterDlg& d) { QTest::mouseClick(d.GetCloseBtn(), Qt::LeftButton); }, false},
        {"escape", [](CAlarmFilterDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        CAlarmFilterDlg dialog;
        Open(dialog);
        ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Lobby Recorder"));
        ASSERT_EQ(ShownState(dialog, "Lobby Recorder"), Qt::Unchecked);
        QTest::mouseClick(&FailBox(dialog), Qt::LeftButton);
        ASSERT_TRUE(FailBox(dialog).isChecked());
        QTest::keyClicks(&Search(dialog), "Hall");
        EXPECT_THAT(dialog.GetCheckedIDs(), UnorderedElementsAreArray(AllCameras())) << "nothing before closing";

        c.close(dialog);

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.kept ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_THAT(dialog.GetCheckedIDs(),
                    UnorderedElementsAreArray(c.kept ? Without(AllCameras(), Lobby()) : AllCameras()));
        EXPECT_EQ(dialog.GetFaceContrastFailDisplay(), c.kept);
        // What the next opening shows.
        EXPECT_EQ(FailBox(dialog).isChecked(), c.kept);
        EXPECT_EQ(ShownState(dialog, "Lobby Recorder"), c.kept ? Qt::Unchecked : Qt::Checked);
        EXPECT_EQ(ShownState(dialog, "Hall Recorder"), Qt::Checked);
        EXPECT_TRUE(Search(dialog).text().isEmpty());
    }
}

TEST_F(AlarmFilterDlgTest, ACancelAfterAConfirmationPutsBackTheConfirmedMarks)
{
    CAlarmFilterDlg dialog;
    Open(dialog);
    ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Hall Recorder"));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);

    Open(dialog);
    ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Hall Recorder"));
    ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Lobby Recorder"));
    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);

    EXPECT_EQ(ShownState(dialog, "Hall Recorder"), Qt::Unchecked);
    EXPECT_EQ(ShownState(dialog, "Lobby Recorder"), Qt::Checked);
    EXPECT_THAT(dialog.GetCheckedIDs(), UnorderedElementsAreArray(Without(AllCameras(), HallCameras())));
}

// Cameras leaving the tree, several in one change, leave the answer at
// once, and the marks to put back still find their rows.
TEST_F(AlarmFilterDlgTest, RemovedCamerasLeaveTheFilterAndCancelStillFindsTheRows)
{
    const std::vector<unsigned int> remaining = Without(AllCameras(), Lobby());
    CAlarmFilterDlg dialog;
    Open(dialog);
    ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Hall Recorder"));
    ASSERT_TRUE(Tree().DeleteGroup(GroupID("Lobby Recorder")));
    Deliver();
    ASSERT_FALSE(RowNamed(*dialog.GetCameraModel(), "Lobby Recorder").isValid());
    EXPECT_THAT(dialog.GetCheckedIDs(), UnorderedElementsAreArray(remaining));

    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
    EXPECT_EQ(ShownState(dialog, "Hall Recorder"), Qt::Checked);
    EXPECT_EQ(ShownState(dialog, "Yard Recorder"), Qt::Checked);
    QVector<unsigned int> shown;
    dialog.GetCameraModel()->GetCheckedCameraIDs(shown, QModelIndex());
    EXPECT_THAT(shown, UnorderedElementsAreArray(remaining));
}

// Cameras that come into the tree while the page lives (a group made, a
// device imported) are shown as those there at the start are, also after a
// cancel; a moved group's cameras keep their marks, checked or not.
TEST_F(AlarmFilterDlgTest, CamerasComingIntoTheTreeAreShownAndMovedOnesKeepTheirMarks)
{
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    CAlarmFilterDlg dialog;
    Open(dialog);
    ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Yard Recorder"));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    ASSERT_THAT(dialog.GetCheckedIDs(), UnorderedElementsAreArray(Without(AllCameras(), {gate})));

    Open(dialog);
    simsite::DeviceInfo porch;
    porch.guid = "REC-P2";
    porch.name = "Porch Recorder";
    porch.channels = {{"", 1, "Porch"}, {"", 2, "Steps"}};
    ASSERT_TRUE(Site().AddDevice(porch));
    ASSERT_TRUE(ImportMarb(porch.guid));
    for (const char* group : {"Yard Recorder", "Lobby Recorder"})
        ASSERT_TRUE(Tree().ChangeGroupOrder(GroupID(group), 0));
    Deliver();

    std::vector<unsigned int> shown = Without(AllCameras(), {gate});
    for (const char* camera : {"Porch_Porch Recorder", "Steps_Porch Recorder"}) {
        shown.push_back(CameraID(camera));
        EXPECT_TRUE(dialog.IsCameraShown(CameraID(camera))) << camera;
    }
    EXPECT_FALSE(dialog.IsCameraShown(gate));
    EXPECT_THAT(dialog.GetCheckedIDs(), UnorderedElementsAreArray(shown));
    EXPECT_EQ(ShownState(dialog, "Porch Recorder"), Qt::Checked);
    EXPECT_EQ(ShownState(dialog, "Yard Recorder"), Qt::Unchecked);
    EXPECT_EQ(ShownState(dialog, "Lobby Recorder"), Qt::Checked);

    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
    EXPECT_THAT(dialog.GetCheckedIDs(), UnorderedElementsAreArray(shown));
    EXPECT_EQ(ShownState(dialog, "Porch Recorder"), Qt::Checked) << "a cancel keeps the new cameras' marks";
    EXPECT_EQ(ShownState(dialog, "Yard Recorder"), Qt::Unchecked);
}

// The operator can check no more cameras than the header allows; the
// confirmed answer is what the tree let through.
TEST_F(AlarmFilterDlgTest, TheOperatorsChoiceStaysWithinTheCheckLimit)
{
    CAlarmFilterDlg dialog;
    dialog.GetCameraModel()->setHeaderData(0, Qt::Horizontal, 5, CorvaGUIToolkit::CheckLimitRole);
    Open(dialog);
    for (const char* group : {"Lobby Recorder", "Yard Recorder", "Hall Recorder"})
        ClickBox(View(dialog), RowNamed(*View(dialog).model(), group));
    QVector<unsigned int> shown;
    dialog.GetCameraModel()->GetCheckedCameraIDs(shown, QModelIndex());
    ASSERT_THAT(shown, ::testing::IsEmpty()) << "unchecking is not limited";
    ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Hall Recorder"));
    ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Lobby Recorder"));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);

    const std::vector<unsigned int> hall = HallCameras();
    EXPECT_THAT(dialog.GetCheckedIDs(), ElementsAreArray(hall.begin(), hall.begin() + 5));
}

TEST_F(AlarmFilterDlgTest, CheckingEveryCameraKeepsTheFailureFlag)
{
    CAlarmFilterDlg dialog;
    Open(dialog);
    ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Hall Recorder"));
    QTest::mouseClick(&FailBox(dialog), Qt::LeftButton);
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    ASSERT_THAT(dialog.GetCheckedIDs(), UnorderedElementsAreArray(Without(AllCameras(), HallCameras())));

    dialog.SetFaceContrastCamAllDisplay();
    EXPECT_THAT(dialog.GetCheckedIDs(), UnorderedElementsAreArray(AllCameras()));
    EXPECT_TRUE(dialog.GetFaceContrastFailDisplay());
    // A later cancel goes back to every camera, not to the earlier choice.
    Open(dialog);
    ClickBox(View(dialog), RowNamed(*View(dialog).model(), "Yard Recorder"));
    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
    EXPECT_EQ(ShownState(dialog, "Hall Recorder"), Qt::Checked);
    EXPECT_EQ(ShownState(dialog, "Yard Recorder"), Qt::Checked);
}

}  // namespace alarm_filter_dlg_test
}  // namespace corvane::test
