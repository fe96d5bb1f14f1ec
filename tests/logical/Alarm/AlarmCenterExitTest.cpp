// The alarm center at the end of a process: the process-wide objects go in
// the reverse order of their making, and the center still calls the URL
// forwarder then.

#include <cstdlib>

#include <gtest/gtest.h>

#include "Alarm/CountingAlarmListener.h"
#include "logical/Alarm/AlarmCenter.h"

namespace corvane::test {
namespace alarm_center_exit_test {

// A listener still registered when the process ends, whose first
// registration is the first call of the forwarder.
void ExitWithAListenerRegistered()
{
    static CCountingAlarmListener listener;  // made first, it goes last
    CAlarmCenter::Instance()->RegisterListener(&listener);
    std::exit(0);
}

TEST(AlarmCenterExitTest, ListenersStillRegisteredAtExitAreTakenBackFromALiveForwarder)
{
    // In a new process, so that nothing of this one was made before.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithAListenerRegistered(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace alarm_center_exit_test
}  // namespace corvane::test
