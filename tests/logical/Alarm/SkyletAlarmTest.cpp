#include "logical/Alarm/SkyletAlarm.h"

#include <gtest/gtest.h>

#include <memory>

#include "logical/Alarm/ACSDeviceIntelAlarmPulse.h"
#include "logical/Alarm/AlarmCenterDetails.h"
#include "logical/Alarm/SkyletAlarmPulse.h"

namespace corvane::test {
namespace skylet_alarm_test {

std::unique_ptr<CSkyletAlarm> CloudAlarm()
{
    return std::make_unique<CSkyletAlarm>(Alarm::AlarmType(205000), IAlarm::ObjectSkyletChannel, 77, "Roof", 41,
                                          "Reception Cloud Camera", 1700000000, "skylet", "details",
                                          "https://p/1.jpg");
}

TEST(SkyletAlarmTest, BothPartsAnswerAlikeButForTheExtensionKind)
{
    const auto alarm = CloudAlarm();
    const IAlarm& base = static_cast<const CBaseAlarm&>(*alarm);
    const IAlarm& cloud = static_cast<const ISkyletAlarm&>(*alarm);
    EXPECT_EQ(base.GetExtensionKind(), IAlarm::PlainAlarm);
    EXPECT_EQ(cloud.GetExtensionKind(), IAlarm::SkyletExtension);
    for (const IAlarm* part : {&base, &cloud}) {
        EXPECT_EQ(part->GetObjectType(), IAlarm::ObjectSkyletChannel);
        EXPECT_EQ(part->GetObjectID(), 77u);
        EXPECT_EQ(part->GetObjectName(), "Roof");
        EXPECT_EQ(part->GetObjectGUID(), "");
        EXPECT_EQ(part->GetAbstrctDeviceGUID(), "");
        EXPECT_EQ(part->GetAbstrctDeviceID(), 41u);
        EXPECT_EQ(part->GetDeviceCategory(), Device::CloudDevice);
        EXPECT_EQ(part->GetAlarmPicID(), IAlarm::kNoneID);
        EXPECT_EQ(part->GetAlarmDetails()->GetDetails(), "details");
        EXPECT_EQ(part->GetLastAlarmPulse()->GetPulseKind(), IAlarmPulse::SkyletPulse);
    }
}

TEST(SkyletAlarmTest, ThePulseIsUnnumberedUntilTheCenterNumbersIt)
{
    const auto alarm = CloudAlarm();
    const auto* pulse = dynamic_cast<const ISkyletAlarmPulse*>(alarm->GetLastAlarmPulse());
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseNo(), IAlarm::kNoneID);
    EXPECT_EQ(pulse->GetSkyletPicURL(), "https://p/1.jpg");
    EXPECT_TRUE(details::SetAlarmPulseNo(static_cast<CBaseAlarm*>(alarm.get())));
    EXPECT_NE(pulse->GetPulseNo(), IAlarm::kNoneID);
}

TEST(SkyletAlarmTest, OnlyACloudPulseIsTakenOver)
{
    const auto alarm = CloudAlarm();
    CSkyletAlarmPulse later(1700000100, "https://p/2.jpg");
    later.SetPulseNo(9);
    EXPECT_TRUE(alarm->CopyAlarmPulse(&later));
    const auto* pulse = dynamic_cast<const ISkyletAlarmPulse*>(alarm->GetLastAlarmPulse());
    EXPECT_EQ(pulse->GetPulseNo(), 9u);
    EXPECT_EQ(pulse->GetTriggerTime(), 1700000100);
    EXPECT_EQ(pulse->GetSkyletPicURL(), "https://p/2.jpg");
    const CACSDeviceIntelAlarmPulse access(1700000200);
    EXPECT_FALSE(alarm->CopyAlarmPulse(&access));
    EXPECT_FALSE(alarm->CopyAlarmPulse(nullptr));
    EXPECT_EQ(pulse->GetPulseNo(), 9u);
}

}  // namespace skylet_alarm_test
}  // namespace corvane::test
