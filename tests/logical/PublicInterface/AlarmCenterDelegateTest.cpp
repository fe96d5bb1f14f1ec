#include "logical/PublicInterface/AlarmCenterDelegate.h"

#include <gtest/gtest.h>

#include "Alarm/CountingAlarmListener.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"

namespace corvane::test {
namespace alarm_center_delegate_test {

CAlarmCenter& Center()
{
    return *Foundry::CSingleton<CAlarmCenter>::Instance();
}

TEST(AlarmCenterDelegateTest, NullListenersAreRefused)
{
    CAlarmCenterDelegate delegate;
    EXPECT_FALSE(delegate.RegisterListener(nullptr));
    EXPECT_FALSE(delegate.UnregisterListener(nullptr));
}

TEST(AlarmCenterDelegateTest, EveryDelegateRegistersWithTheProcessWideCenter)
{
    CAlarmCenterDelegate first;
    CAlarmCenterDelegate second;
    IAlarmCenter& center = first;
    CCountingAlarmListener listener;

    ASSERT_TRUE(center.RegisterListener(&listener));
    ASSERT_TRUE(second.RegisterListener(&listener));
    EXPECT_TRUE(Center().UnregisterListener(&listener)) << "registered with the center itself";
    EXPECT_TRUE(center.UnregisterListener(&listener));
    EXPECT_FALSE(second.UnregisterListener(&listener)) << "each registration is removed once";
}

}  // namespace alarm_center_delegate_test
}  // namespace corvane::test
