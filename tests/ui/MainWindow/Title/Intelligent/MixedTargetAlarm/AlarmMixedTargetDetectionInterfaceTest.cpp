// The console's page entry as the page host uses it: the host opens only a
// page that has a view, so the console must exist from the first question.
#include <gtest/gtest.h>

#include <QPushButton>

#include "MixedTargetConsoleFixture.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/AlarmMixedTargetDetectionInterface.h"

namespace mixed_target_page_test {

using Corvane::CAlarmMixedTargetDetectionInterface;
using Corvane::CMixedTargetDetectionAlarmDlg;

class AlarmMixedTargetDetectionInterfaceTest : public mixed_target_console_test::CMixedTargetConsoleFixture
{
protected:
    // What the host does when the operator opens the page: no view, no opening.
    static bool Open(CAlarmMixedTargetDetectionInterface& page) { return page.GetOperatorView() && page.ShowView(); }

    static CMixedTargetDetectionAlarmDlg* ConsoleOf(const CAlarmMixedTargetDetectionInterface& page)
    {
        return qobject_cast<CMixedTargetDetectionAlarmDlg*>(page.GetOperatorView());
    }
};

TEST_F(AlarmMixedTargetDetectionInterfaceTest, TheHostOpensTheConsoleFromTheFirstRequest)
{
    CAlarmMixedTargetDetectionInterface page;
    EXPECT_EQ(page.GetFrameID(), QLatin1String("MixedTargetDetectionAlarm"));
    EXPECT_EQ(page.GetPanelName(), QLatin1String("Multi-Target-Type Alarm"));
    EXPECT_FALSE(page.GetPanelIcon().isNull());
    EXPECT_FALSE(page.GetTabIcon().isNull());
    EXPECT_FALSE(page.GetMenuIcon().isNull());
    EXPECT_FALSE(page.IsWorking());
    page.StopWorking();
    page.HideView();

    ASSERT_TRUE(Open(page));
    CMixedTargetDetectionAlarmDlg* console = ConsoleOf(page);
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->isVisible());
    EXPECT_TRUE(console->IsStarted());
    EXPECT_EQ(console->parent(), nullptr) << "a window of its own";
}

TEST_F(AlarmMixedTargetDetectionInterfaceTest, OpeningAnOpenConsoleOnlyBringsItBack)
{
    CAlarmMixedTargetDetectionInterface page;
    ASSERT_TRUE(Open(page));
    CMixedTargetDetectionAlarmDlg* console = ConsoleOf(page);
    const QRect placed = console->geometry();
    console->move(placed.topLeft() + QPoint(30, 30));
    console->showMinimized();
    ASSERT_TRUE(Open(page));
    EXPECT_FALSE(console->isMinimized());
    EXPECT_EQ(console->geometry().topLeft(), placed.topLeft() + QPoint(30, 30)) << "not fitted anew";
    EXPECT_EQ(ConsoleOf(page), console);
}

TEST_F(AlarmMixedTargetDetectionInterfaceTest, AClosedConsoleOpensAgainStartedAndEmpty)
{
    CAlarmMixedTargetDetectionInterface page;
    ASSERT_TRUE(Open(page));
    CMixedTargetDetectionAlarmDlg* console = ConsoleOf(page);
    corvane::ICamera* roof = m_cameraTree->FindCameraByCameraID(Cam("Roof"));
    console->OnCameraDClicked(roof);
    Settle(mixed_target_console_test::kConnectDelayMs);
    EXPECT_TRUE(page.IsWorking());

    console->findChild<QPushButton*>("btnClose")->click();
    EXPECT_FALSE(console->isVisible());
    EXPECT_FALSE(console->IsStarted());
    EXPECT_FALSE(page.IsWorking()) << "closing stops the previews";

    ASSERT_TRUE(Open(page));
    EXPECT_EQ(ConsoleOf(page), console);
    EXPECT_TRUE(console->IsStarted());
    EXPECT_EQ(console->findChild<QWidget*>("scrollContentR")->layout()->count(), 1) << "no cards";
}

}  // namespace mixed_target_page_test
