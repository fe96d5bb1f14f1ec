#include "ui/AlarmEvent/AlarmEvent.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace corvane::test {
namespace alarm_event_test {

using Corvane::CAlarmEvent;

TEST(AlarmEventTest, TheStripFoldsAndUnfoldsAndGoesIntoATabUnraised)
{
    CAlarmEvent alarm(nullptr);
    QSignalSpy raise(&alarm, &CAlarmEvent::SignalRaise);
    QSignalSpy maxSize(&alarm, &CAlarmEvent::SignalShowMaxSize);
    QSignalSpy closeFromTab(&alarm, &CAlarmEvent::SignalCloseAlarmFromTab);

    alarm.SetRaise(true);
    EXPECT_TRUE(alarm.IsRaise());
    EXPECT_EQ(alarm.height(), 215);
    ASSERT_EQ(raise.size(), 1);
    EXPECT_TRUE(raise.takeFirst().at(0).toBool());

    // Into a tab: no longer raised, and free to fill the page.
    EXPECT_TRUE(alarm.ShowView());
    EXPECT_FALSE(alarm.IsRaise());
    EXPECT_EQ(maxSize.size(), 1);
    EXPECT_EQ(alarm.maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_TRUE(raise.isEmpty());

    // The tab is closed: the list folds and the strip comes back.
    alarm.SetRaise(true);
    raise.clear();
    alarm.HideView();
    EXPECT_FALSE(alarm.IsRaise());
    ASSERT_EQ(raise.size(), 1);
    EXPECT_FALSE(raise.takeFirst().at(0).toBool());
    EXPECT_EQ(closeFromTab.size(), 1);
    EXPECT_EQ(alarm.maximumHeight(), 35);
}

}  // namespace alarm_event_test
}  // namespace corvane::test
