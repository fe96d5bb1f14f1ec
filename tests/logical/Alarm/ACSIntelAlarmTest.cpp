// The access-control alarm: what it answers through either of its parts, its
// own copy of the device's event record and its pulse.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AlarmPartsAgree.h"
#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/DeviceInfoPulse.h"
#include "logical/PublicInterface/IAlarmDetails.h"
#include "logical/PublicInterface/IAlarmPulse.h"

namespace corvane::test {
namespace acs_intel_alarm_test {

constexpr std::time_t kOccurred = 1700000100;
const auto kDoorOpened = static_cast<Alarm::AlarmType>(201010);

ACSAlarmStruct SwipeRecord()
{
    ACSAlarmStruct record;
    record.ExtEventCode = 0x30902;
    record.ExtEventReaderID = 2;
    record.ExtEventCardNo = "12345678";
    record.ExtEventIdentityCardInfo.Name = "Ann";
    record.EntryTimes = 4;
    return record;
}

std::unique_ptr<CACSIntelAlarm> NewDoorAlarm(const ACSAlarmStruct* record, std::time_t occurred = kOccurred)
{
    return std::unique_ptr<CACSIntelAlarm>(new CACSIntelAlarm(kDoorOpened, IAlarm::ObjectAcsDoor, "door-guid-2", 42,
                                                              "acs-guid-1", "Turnstile A", "Main Entrance", occurred,
                                                              "plugin.marb", 7, 8, "Door opened", record));
}

TEST(ACSIntelAlarmTest, AnswersWhatItWasBuiltWith)
{
    const ACSAlarmStruct record = SwipeRecord();
    const auto alarm = NewDoorAlarm(&record);
    const IAlarm& base = static_cast<const CBaseAlarm&>(*alarm);
    EXPECT_EQ(base.GetAlarmType(), kDoorOpened);
    EXPECT_EQ(base.GetObjectType(), IAlarm::ObjectAcsDoor);
    EXPECT_EQ(base.GetObjectGUID(), "door-guid-2");
    EXPECT_EQ(base.GetObjectID(), 42u);
    EXPECT_EQ(alarm->GetAbstractObjectID(), base.GetObjectID());
    EXPECT_EQ(base.GetObjectName(), "Turnstile A");
    EXPECT_EQ(base.GetAbstrctDeviceGUID(), "acs-guid-1");
    EXPECT_EQ(base.GetAbstrctDeviceID(), IAlarm::kNoneID) << "the device is known by its GUID";
    EXPECT_EQ(base.GetDeviceName(), "Main Entrance");
    EXPECT_EQ(base.GetDeviceCategory(), Device::AccessControlDevice);
    EXPECT_EQ(base.GetPluginID(), "plugin.marb");
    EXPECT_EQ(base.GetOccurredTime(), kOccurred);
    EXPECT_EQ(base.GetAlarmPicID(), 7u);
    EXPECT_EQ(base.GetAlarmPicID2(), 8u);
    EXPECT_TRUE(base.GetAlarmPicSubIDs().empty());
    EXPECT_TRUE(base.GetAlarmPicBufferInfo().empty());
    EXPECT_TRUE(base.GetSubChannelIDs().empty());
    EXPECT_EQ(base.GetFireScanWaitMode(), -1);
    ASSERT_NE(base.GetAlarmDetails(), nullptr);
    EXPECT_EQ(base.GetAlarmDetails()->GetDetails(), "Door opened");
    EXPECT_EQ(base.GetAlarmDetails()->GetDetailsKind(), IAlarmDetails::ACSDetails);
    const IAlarmPulse* pulse = base.GetLastAlarmPulse();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseKind(), IAlarmPulse::ACSDeviceIntelPulse);
    EXPECT_EQ(pulse->GetTriggerTime(), kOccurred);
    EXPECT_EQ(pulse->GetPulseNo(), 0u) << "unnumbered until the center numbers it";
    alarm->SetPulseNo(9);
    EXPECT_EQ(pulse->GetPulseNo(), 9u);
}

TEST(ACSIntelAlarmTest, KeepsItsOwnCopyOfTheEventRecord)
{
    auto record = std::make_unique<ACSAlarmStruct>(SwipeRecord());
    const auto alarm = NewDoorAlarm(record.get());
    record->ExtEventCardNo = "99";
    record->ExtEventIdentityCardInfo.Name = "Bob";
    record.reset();

    ACSAlarmStruct copy = alarm->GetAcsAlarmData();
    EXPECT_EQ(copy.ExtEventCode, 0x30902);
    EXPECT_EQ(copy.ExtEventReaderID, 2);
    EXPECT_EQ(copy.ExtEventCardNo, "12345678");
    EXPECT_EQ(copy.ExtEventIdentityCardInfo.Name, "Ann");
    EXPECT_EQ(copy.EntryTimes, 4);
    copy.ExtEventCardNo.clear();
    EXPECT_EQ(alarm->GetAcsAlarmData().ExtEventCardNo, "12345678") << "a caller's copy changes nothing";

    const auto withoutRecord = NewDoorAlarm(nullptr);
    EXPECT_EQ(withoutRecord->GetAcsAlarmData().ExtEventCode, 0);
    EXPECT_TRUE(withoutRecord->GetAcsAlarmData().ExtEventCardNo.empty());
}

TEST(ACSIntelAlarmTest, BothPartsAnswerAlikeButForTheExtensionKind)
{
    const ACSAlarmStruct record = SwipeRecord();
    const auto alarm = NewDoorAlarm(&record);
    CBaseAlarm& basePart = *alarm;
    auto* acsPart = dynamic_cast<IAcsAlarm*>(static_cast<IAlarm*>(&basePart));
    ASSERT_NE(acsPart, nullptr);
    EXPECT_EQ(static_cast<IAlarm&>(basePart).GetExtensionKind(), IAlarm::PlainAlarm);
    EXPECT_EQ(acsPart->GetExtensionKind(), IAlarm::AcsExtension);
    EXPECT_EQ(acsPart->GetAcsAlarmData().ExtEventCardNo, "12345678");

    basePart.SetAlarmID(12);
    acsPart->SetCameraID(77);
    acsPart->SetAlarmPictureUrlType(AlarmPictureUrlType::PictureUrl);
    EXPECT_EQ(basePart.GetCameraID(), 77u);
    basePart.SetCameraID(78);
    EXPECT_EQ(acsPart->GetCameraID(), 78u);
    ExpectPartsAgree(basePart, *acsPart, false);
}

TEST(ACSIntelAlarmTest, TakesOverOnlyAPulseOfItsOwnKind)
{
    const auto alarm = NewDoorAlarm(nullptr);
    const auto later = NewDoorAlarm(nullptr, kOccurred + 20);
    later->SetPulseNo(31);
    const CDeviceInfoPulse otherKind(kOccurred + 50, "text");

    EXPECT_FALSE(alarm->CopyAlarmPulse(nullptr));
    EXPECT_FALSE(alarm->CopyAlarmPulse(&otherKind));
    EXPECT_EQ(alarm->GetLastAlarmPulse()->GetPulseNo(), 0u) << "a refused pulse changes nothing";

    const auto* laterPulse = static_cast<const CBaseAlarm&>(*later).GetLastAlarmPulse();
    EXPECT_TRUE(alarm->CopyAlarmPulse(laterPulse));
    EXPECT_EQ(alarm->GetLastAlarmPulse()->GetPulseNo(), 31u);
    EXPECT_EQ(alarm->GetLastAlarmPulse()->GetTriggerTime(), kOccurred + 20);
}

}  // namespace acs_intel_alarm_test
}  // namespace corvane::test
