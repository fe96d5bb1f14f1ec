#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "AlarmPartsAgree.h"
#include "AlarmSamples.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Alarm/ExtraInfoAlarm.h"
#include "logical/Alarm/IDeviceInfoAlarmPulse.h"
#include "logical/Alarm/IScreenControllerAlarmDetails.h"
#include "logical/Alarm/NoneObjectAlarm.h"
#include "logical/Alarm/ScreenControllerAlarm.h"
#include "logical/Alarm/SubSystemAlarm.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"

namespace corvane::test {
namespace device_level_alarms_test {

using namespace alarm_samples;

// What a device-level class answers about its object, and whether it has a
// pulse and details.
struct ObjectCase
{
    const char* name;
    IAlarm::ObjectType objectType;
    int extensionKind;
    std::uint32_t objectID;
    const char* objectGUID;
    const char* objectName;
    bool hasRecords;
};

TEST(DeviceLevelAlarmTest, EachClassAnswersTheObjectQueriesOfItsKind)
{
    const ObjectCase cases[] = {
        {"CNoneObjectAlarm", IAlarm::ObjectNone, IAlarm::PlainAlarm, kNone, "", "", false},
        {"CAlarmInputAlarm", IAlarm::ObjectAlarmInput, IAlarm::PlainAlarm, kNone, "input-guid-2", "Back door", false},
        {"CSubBoardAlarm", IAlarm::ObjectSubBoard, IAlarm::PlainAlarm, 2, "", "Board 2", false},
        {"CFanAlarm", IAlarm::ObjectFan, IAlarm::PlainAlarm, 3, "", "Fan 3", false},
        {"CSubSystemAlarm", IAlarm::ObjectSubSystem, IAlarm::SubSystemExtension, 4, "", "Sub-system 4", false},
        {"CSwitchAlarm", IAlarm::ObjectSwitch, IAlarm::PlainAlarm, 5, "", "Switch 5", false},
        {"CSensorAlarm", IAlarm::ObjectSensor, IAlarm::PlainAlarm, 6, "", "Sensor 6", false},
        {"CDeviceInfoAlarm", IAlarm::ObjectDeviceInfo, IAlarm::PlainAlarm, kNone, "", "", true},
        {"CExtraInfoAlarm", IAlarm::ObjectExtraInfo, IAlarm::ExtraInfoExtension, kNone, "", "", false},
        {"CScreenControllerAlarm", IAlarm::ObjectNone, IAlarm::PlainAlarm, kNone, "", "", true},
        {"CSignalInputAlarm", IAlarm::ObjectSignalInput, IAlarm::PlainAlarm, 8, "", "Input 8", true},
    };
    const std::vector<Sample> samples = DeviceLevelSamples();
    ASSERT_EQ(samples.size(), std::size(cases));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const ObjectCase& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(std::string(samples[i].name), c.name);
        const AlarmPtr alarm = samples[i].make();
        EXPECT_EQ(alarm->GetObjectType(), c.objectType);
        EXPECT_EQ(alarm->GetExtensionKind(), c.extensionKind);
        EXPECT_EQ(alarm->GetObjectID(), c.objectID);
        EXPECT_EQ(alarm->GetObjectGUID(), c.objectGUID);
        EXPECT_EQ(alarm->GetObjectName(), c.objectName);
        EXPECT_EQ(alarm->GetLastAlarmPulse() != nullptr, c.hasRecords);
        EXPECT_EQ(alarm->GetAlarmDetails() != nullptr, c.hasRecords);
        // The device head, kept as given; no class has pictures.
        EXPECT_EQ(alarm->GetAlarmType(), kType);
        EXPECT_EQ(alarm->GetAbstrctDeviceGUID(), kDeviceGUID);
        EXPECT_EQ(alarm->GetDeviceName(), kDeviceName);
        EXPECT_EQ(alarm->GetDeviceCategory(), kCategory);
        EXPECT_EQ(alarm->GetPluginID(), kPluginID);
        EXPECT_EQ(alarm->GetOccurredTime(), kOccurred);
        EXPECT_EQ(alarm->GetAlarmPicID(), kNone);
        EXPECT_EQ(alarm->GetAlarmPicID2(), kNone);
        EXPECT_TRUE(alarm->GetAlarmPicSubIDs().empty());
        EXPECT_TRUE(alarm->GetAlarmPicBufferInfo().empty());
        EXPECT_TRUE(alarm->GetSubChannelIDs().empty());
        EXPECT_EQ(alarm->GetFireScanWaitMode(), -1);
    }
}

TEST(DeviceLevelAlarmTest, SubSystemAlarmAnswersAlikeThroughBothParts)
{
    CSubSystemAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, 4, "Sub-system 4",
                          "10.0.0.4");
    CBaseAlarm& basePart = alarm;
    auto* extension = dynamic_cast<ISubSystemAlarm*>(static_cast<IAlarm*>(&basePart));
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->GetDeviceAddress(), "10.0.0.4");
    EXPECT_EQ(extension->GetExtensionKind(), IAlarm::SubSystemExtension);
    basePart.SetAlarmID(12);
    basePart.SetRelatedHDDNames("HDD1");
    extension->SetCameraID(77);
    extension->SetAlarmPictureUrlType(AlarmPictureUrlType::PictureUrl);
    EXPECT_EQ(basePart.GetCameraID(), 77u);
    EXPECT_EQ(basePart.GetAlarmPictureUrlType(), AlarmPictureUrlType::PictureUrl);
    basePart.SetCameraID(78);
    EXPECT_EQ(extension->GetCameraID(), 78u);
    ExpectPartsAgree(basePart, *extension);
}

TEST(DeviceLevelAlarmTest, ExtraInfoAlarmAnswersAlikeThroughBothPartsEvenWithoutText)
{
    CExtraInfoAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, "");
    CBaseAlarm& basePart = alarm;
    auto* extension = dynamic_cast<IExtraInfoAlarm*>(static_cast<IAlarm*>(&basePart));
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(extension->GetExtraInfo().empty());
    EXPECT_EQ(extension->GetObjectID(), kNone);
    EXPECT_TRUE(extension->GetObjectGUID().empty());
    EXPECT_TRUE(extension->GetObjectName().empty());
    extension->SetCameraID(5);
    ExpectPartsAgree(basePart, *extension);
}

TEST(DeviceLevelAlarmTest, ThePlainClassesOfferNoExtension)
{
    const CNoneObjectAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred);
    const IAlarm& plain = alarm;
    EXPECT_EQ(dynamic_cast<const ISubSystemAlarm*>(&plain), nullptr);
    EXPECT_EQ(dynamic_cast<const IExtraInfoAlarm*>(&plain), nullptr);
}

TEST(DeviceInfoAlarmTest, PulseCarriesTheOccurredTimeAndTheDetailsText)
{
    CDeviceInfoAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, "Zone 7 burglary", 7,
                           "zone-guid-7", kChannelGUID, "1130", 1, 2, "Ann", 9);
    const auto* pulse = dynamic_cast<const IDeviceInfoAlarmPulse*>(alarm.GetLastAlarmPulse());
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseKind(), IAlarmPulse::DeviceInfoPulse);
    EXPECT_EQ(pulse->GetTriggerTime(), kOccurred);
    EXPECT_EQ(pulse->GetDeviceInfo(), "Zone 7 burglary");
    EXPECT_EQ(pulse->GetPulseNo(), 0u);
    alarm.SetPulseNo(31);
    EXPECT_EQ(alarm.GetLastAlarmPulse()->GetPulseNo(), 31u);
}

TEST(DeviceInfoAlarmTest, DetailsHoldEveryValueInConstructorOrder)
{
    const CDeviceInfoAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, "Zone 7 burglary", 7,
                                 "zone-guid-7", kChannelGUID, "1130", 1, 2, "Ann", 9);
    const auto* details = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm.GetAlarmDetails());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetDetailsKind(), IAlarmDetails::DeviceInfoDetails);
    EXPECT_EQ(details->GetDetails(), "Zone 7 burglary");
    EXPECT_EQ(details->GetRegionNo(), 7u);
    EXPECT_EQ(details->GetAbsRegionGUID(), "zone-guid-7");
    EXPECT_EQ(details->GetChannelGUID(), kChannelGUID);
    EXPECT_EQ(details->GetCIDCode(), "1130");
    EXPECT_EQ(details->GetSubSysNo(), 1u);
    EXPECT_EQ(details->GetUserType(), 2u);
    EXPECT_EQ(details->GetUserName(), "Ann");
    EXPECT_EQ(details->GetKeyUserNo(), 9u);
}

TEST(ScreenControllerAlarmTest, ConcernsTheWholeDeviceAndIsNumbered)
{
    CScreenControllerAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kPulseTime,
                                 "board fault", static_cast<IScreenControllerAlarmDetails::BoardType>(3), 5);
    EXPECT_EQ(alarm.GetObjectType(), IAlarm::ObjectNone);
    const auto* details = dynamic_cast<const IScreenControllerAlarmDetails*>(alarm.GetAlarmDetails());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetDetails(), "board fault");
    EXPECT_EQ(details->GetBoardType(), 3);
    EXPECT_EQ(details->GetSubExceptionType(), 5);
    const IAlarmPulse* pulse = alarm.GetLastAlarmPulse();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseKind(), IAlarmPulse::ScreenControllerPulse);
    EXPECT_EQ(pulse->GetTriggerTime(), kPulseTime);
    EXPECT_EQ(pulse->GetPulseNo(), 0u);
    alarm.SetPulseNo(3);
    EXPECT_EQ(pulse->GetPulseNo(), 3u);
}

TEST(SignalInputAlarmTest, DetailsHaveNoBoardTypeAndThePulseKeepsNumberZero)
{
    const CSignalInputAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, 8, "Input 8",
                                  kPulseTime, "signal lost");
    const auto* details = dynamic_cast<const IScreenControllerAlarmDetails*>(alarm.GetAlarmDetails());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetDetails(), "signal lost");
    EXPECT_EQ(details->GetBoardType(), -1);
    EXPECT_EQ(details->GetSubExceptionType(), -1);
    const IAlarmPulse* pulse = alarm.GetLastAlarmPulse();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseKind(), IAlarmPulse::ScreenControllerPulse);
    EXPECT_EQ(pulse->GetTriggerTime(), kPulseTime);
    EXPECT_EQ(pulse->GetPulseNo(), 0u);
}

}  // namespace device_level_alarms_test
}  // namespace corvane::test
