#include "logical/Alarm/FerrantAlarm.h"

#include <gtest/gtest.h>

#include "logical/Alarm/AlarmCenterDetails.h"

namespace corvane::test {
namespace ferrant_alarm_test {

TEST(FerrantAlarmTest, AZoneEventOfThePanel)
{
    CFerrantAlarm alarm(Alarm::AlarmType(206000), IAlarm::ObjectFerrantZone, 12, 5, "", "Warehouse Panel", 1700000000,
                        "ferrant", "Intruder");
    EXPECT_EQ(alarm.GetObjectType(), IAlarm::ObjectFerrantZone);
    EXPECT_EQ(alarm.GetObjectID(), 5u);
    EXPECT_EQ(alarm.GetObjectGUID(), "");
    EXPECT_EQ(alarm.GetAbstrctDeviceID(), 12u);
    EXPECT_EQ(alarm.GetAbstrctDeviceGUID(), "");
    EXPECT_EQ(alarm.GetDeviceCategory(), Device::IntrusionAlarmPanel);
    EXPECT_EQ(alarm.GetAlarmPicID(), IAlarm::kNoneID);
    EXPECT_EQ(alarm.GetExtensionKind(), IAlarm::PlainAlarm);
    EXPECT_EQ(alarm.GetAlarmDetails()->GetDetails(), "Intruder");
    EXPECT_EQ(alarm.GetLastAlarmPulse()->GetPulseKind(), IAlarmPulse::FerrantDeviceIntelPulse);
    EXPECT_EQ(alarm.GetLastAlarmPulse()->GetPulseNo(), 0u);
    EXPECT_FALSE(alarm.CopyAlarmPulse(alarm.GetLastAlarmPulse())) << "a panel-brand alarm takes no pulse";
    EXPECT_TRUE(details::SetAlarmPulseNo(&alarm));
    EXPECT_NE(alarm.GetLastAlarmPulse()->GetPulseNo(), 0u);
}

}  // namespace ferrant_alarm_test
}  // namespace corvane::test
