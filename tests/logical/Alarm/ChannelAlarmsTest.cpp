#include "logical/Alarm/ChannelAlarm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AlarmSamples.h"
#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/ChannelIntelUrlAlarm.h"
#include "logical/Alarm/IIntelUrlAlarmPulse.h"
#include "logical/Alarm/ITemperatureAlarmDetails.h"
#include "logical/Alarm/IntelAlarm.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"

namespace corvane::test {
namespace channel_alarms_test {

using namespace alarm_samples;

// What every alarm on a channel answers about its device and channel.
void ExpectChannelHead(const IAlarm& alarm)
{
    EXPECT_EQ(alarm.GetAbstrctDeviceGUID(), kDeviceGUID);
    EXPECT_EQ(alarm.GetAbstrctDeviceID(), kNone);
    EXPECT_EQ(alarm.GetDeviceName(), kDeviceName);
    EXPECT_EQ(alarm.GetDeviceCategory(), kCategory);
    EXPECT_EQ(alarm.GetPluginID(), kPluginID);
    EXPECT_EQ(alarm.GetOccurredTime(), kOccurred);
    EXPECT_EQ(alarm.GetObjectID(), kNone);
    EXPECT_EQ(alarm.GetObjectGUID(), kChannelGUID);
    EXPECT_EQ(alarm.GetObjectName(), kChannelName);
    EXPECT_EQ(alarm.GetExtensionKind(), IAlarm::PlainAlarm);
    EXPECT_EQ(alarm.GetAlarmID(), kNone);
    EXPECT_EQ(alarm.GetCameraID(), kNone);
}

CChannelIntelUrlAlarm UrlAlarm(const std::string& url, const IntelAlarmInfoStruct& info = IntelAlarmInfoStruct())
{
    return CChannelIntelUrlAlarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID,
                                 kChannelName, kPulseTime, url, info);
}

TEST(ChannelAlarmTest, NamesItsChannelByGUIDAndKeepsItsPictures)
{
    CChannelAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID, kChannelName,
                        kPicID, kPicID2);
    ExpectChannelHead(alarm);
    EXPECT_EQ(alarm.GetObjectType(), IAlarm::ObjectChannel);
    EXPECT_EQ(alarm.GetAlarmType(), kType);
    EXPECT_EQ(alarm.GetAlarmPicID(), kPicID);
    EXPECT_EQ(alarm.GetAlarmPicID2(), kPicID2);
    EXPECT_TRUE(alarm.GetAlarmPicSubIDs().empty());
    EXPECT_TRUE(alarm.GetAlarmPicBufferInfo().empty());
    EXPECT_EQ(alarm.GetFireScanWaitMode(), -1);
    EXPECT_TRUE(alarm.GetSubChannelIDs().empty());
    EXPECT_EQ(alarm.GetLastAlarmPulse(), nullptr);
    EXPECT_EQ(alarm.GetAlarmDetails(), nullptr);
    EXPECT_EQ(alarm.GetAlarmPictureUrlType(), AlarmPictureUrlType::PictureBuffer);
}

TEST(ChannelAlarmTest, PictureUrlStartsEmptyAndIsReplaced)
{
    CChannelAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID, kChannelName,
                        kNone, kNone);
    EXPECT_TRUE(alarm.GetAlarmPicUrl().empty());
    alarm.SetAlarmPicUrl("http://10.0.0.9/a.jpg");
    alarm.SetAlarmPicUrl("http://10.0.0.9/b.jpg");
    EXPECT_EQ(alarm.GetAlarmPicUrl(), "http://10.0.0.9/b.jpg");
    // Setting a URL does not by itself make the pictures travel as URLs.
    EXPECT_EQ(alarm.GetAlarmPictureUrlType(), AlarmPictureUrlType::PictureBuffer);
}

TEST(ChannelAlarmTest, PlainIntelligentAlarmHasOnePictureAndNoPulseOrDetails)
{
    const CIntelAlarm alarm(static_cast<Alarm::AlarmType>(15), kDeviceGUID, kDeviceName, kCategory, kPluginID,
                            kOccurred, kChannelGUID, kChannelName, kPicID);
    ExpectChannelHead(alarm);
    EXPECT_EQ(alarm.GetAlarmType(), static_cast<Alarm::AlarmType>(15));
    EXPECT_EQ(alarm.GetObjectType(), IAlarm::ObjectChannel);
    EXPECT_EQ(alarm.GetAlarmPicID(), kPicID);
    EXPECT_EQ(alarm.GetAlarmPicID2(), kNone);
    EXPECT_EQ(alarm.GetLastAlarmPulse(), nullptr);
    EXPECT_EQ(alarm.GetAlarmDetails(), nullptr);
}

TEST(ChannelAlarmTest, FaceSnapSmartAlarmHasFixedTypeAndDetailsButNoPulse)
{
    const CFaceSnapSmartAlarm alarm(kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID,
                                    kChannelName, "Face captured", kPicID);
    ExpectChannelHead(alarm);
    EXPECT_EQ(alarm.GetAlarmType(), static_cast<Alarm::AlarmType>(1001));
    EXPECT_EQ(alarm.GetAlarmPicID(), kPicID);
    EXPECT_EQ(alarm.GetAlarmPicID2(), kNone);
    EXPECT_EQ(alarm.GetLastAlarmPulse(), nullptr);
    ASSERT_NE(alarm.GetAlarmDetails(), nullptr);
    EXPECT_EQ(alarm.GetAlarmDetails()->GetDetailsKind(), IAlarmDetails::FaceSnapDetails);
    EXPECT_EQ(alarm.GetAlarmDetails()->GetDetails(), "Face captured");
}

TEST(ChannelIntelAlarmTest, PulseStartsAtTheGivenTimeWithNumberZeroAndIsNumberedByTheCenter)
{
    CChannelIntelAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID,
                             kChannelName, kPulseTime, kPicID, kPicID2);
    ExpectChannelHead(alarm);
    EXPECT_EQ(alarm.GetObjectType(), IAlarm::ObjectChannel);
    EXPECT_EQ(alarm.GetAlarmPicID(), kPicID);
    EXPECT_EQ(alarm.GetAlarmPicID2(), kPicID2);
    EXPECT_EQ(alarm.GetAlarmDetails(), nullptr);
    const IAlarmPulse* pulse = alarm.GetLastAlarmPulse();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseKind(), IAlarmPulse::IDSIntelPulse);
    EXPECT_EQ(pulse->GetTriggerTime(), kPulseTime);
    EXPECT_EQ(pulse->GetPulseNo(), 0u);
    alarm.SetPulseNo(17);
    EXPECT_EQ(alarm.GetLastAlarmPulse(), pulse);
    EXPECT_EQ(pulse->GetPulseNo(), 17u);
    EXPECT_EQ(alarm.GetIntelAlarmInfoData().byOtherCode, 255);
    EXPECT_TRUE(alarm.GetIntelAlarmInfoData().strScenePicUrl.empty());
}

struct UrlCase
{
    const char* url;
    AlarmPictureUrlType::enumAlarmPictureUrlType type;
};

TEST(ChannelIntelUrlAlarmTest, PicturesTravelAsUrlsOnlyWithAUrl)
{
    const UrlCase cases[] = {
        {"", AlarmPictureUrlType::PictureBuffer},
        {"http://10.0.0.9/1.jpg", AlarmPictureUrlType::PictureUrl},
        {" ", AlarmPictureUrlType::PictureUrl},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url);
        const CChannelIntelUrlAlarm alarm = UrlAlarm(c.url);
        EXPECT_EQ(alarm.GetAlarmPictureUrlType(), c.type);
        const auto* pulse = dynamic_cast<const IIntelUrlAlarmPulse*>(alarm.GetLastAlarmPulse());
        ASSERT_NE(pulse, nullptr);
        EXPECT_EQ(pulse->GetIntelUrlAlarmURL(), c.url);
    }
}

TEST(ChannelIntelUrlAlarmTest, ReportsItsUrlPulseUnnumberedUntilTheCenterNumbersIt)
{
    CChannelIntelUrlAlarm alarm = UrlAlarm("http://10.0.0.9/1.jpg");
    ExpectChannelHead(alarm);
    EXPECT_EQ(alarm.GetObjectType(), IAlarm::ObjectChannelUrl);
    EXPECT_EQ(alarm.GetAlarmPicID(), kNone);
    EXPECT_EQ(alarm.GetAlarmPicID2(), kNone);
    EXPECT_EQ(alarm.GetAlarmDetails(), nullptr);
    const IAlarmPulse* pulse = alarm.GetLastAlarmPulse();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseKind(), IAlarmPulse::IntelUrlPulse);
    EXPECT_EQ(pulse->GetTriggerTime(), kPulseTime);
    EXPECT_EQ(pulse->GetPulseNo(), kNone);
    alarm.SetPulseNo(5);
    EXPECT_EQ(alarm.GetLastAlarmPulse(), pulse);
    EXPECT_EQ(pulse->GetPulseNo(), 5u);
}

TEST(ChannelIntelUrlAlarmTest, CarriesACopyOfTheGivenInformation)
{
    IntelAlarmInfoStruct info = SampleInfo();
    info.dwFrequency = 4;
    const CChannelIntelUrlAlarm alarm = UrlAlarm("u", info);
    info.strName = "changed after";
    const IntelAlarmInfoStruct carried = alarm.GetIntelAlarmInfoData();
    EXPECT_EQ(carried.strName, "Visitor");
    EXPECT_EQ(carried.strScenePicUrl, "http://10.0.0.9/scene.jpg");
    EXPECT_EQ(carried.dwFrequency, 4u);
}

struct ContrastCase
{
    const char* scene;
    const char* library;
    const char* pulseUrl;
    AlarmPictureUrlType::enumAlarmPictureUrlType type;
};

TEST(FaceContrastAlarmTest, JoinsItsTwoUrlsAndFallsBackToBuffersWithoutEither)
{
    const ContrastCase cases[] = {
        {"", "", "##", AlarmPictureUrlType::PictureBuffer},
        {"s.jpg", "", "s.jpg##", AlarmPictureUrlType::PictureUrl},
        {"", "l.jpg", "##l.jpg", AlarmPictureUrlType::PictureUrl},
        {"s.jpg", "l.jpg", "s.jpg##l.jpg", AlarmPictureUrlType::PictureUrl},
    };
    for (const ContrastCase& c : cases) {
        SCOPED_TRACE(c.pulseUrl);
        IntelAlarmInfoStruct info;
        info.strScenePicUrl = c.scene;
        info.strLibraryPicUrl = c.library;
        const CFaceContrastAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID,
                                       kChannelName, kPulseTime, "similarity 91", kPicID, {}, {}, info);
        EXPECT_EQ(alarm.GetAlarmPictureUrlType(), c.type);
        const auto* pulse = dynamic_cast<const IIntelUrlAlarmPulse*>(alarm.GetLastAlarmPulse());
        ASSERT_NE(pulse, nullptr);
        EXPECT_EQ(pulse->GetIntelUrlAlarmURL(), c.pulseUrl);
        EXPECT_EQ(alarm.GetIntelAlarmInfoData().strScenePicUrl, c.scene);
    }
}

TEST(FaceContrastAlarmTest, KeepsDetailsAndPictureListsButNotThePictureID)
{
    const char bytes[] = "jpeg";
    AlarmPictureBufferInfo buffer;
    buffer.pPicBuffer = bytes;
    buffer.nPicLen = 4;
    buffer.vecRects.push_back({0.25f, 0.5f, 0.1f, 0.2f});
    const CFaceContrastAlarm alarm(kType, kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID,
                                   kChannelName, kPulseTime, "similarity 91", kPicID, {31, 32}, {buffer}, SampleInfo());
    ExpectChannelHead(alarm);
    EXPECT_EQ(alarm.GetObjectType(), IAlarm::ObjectChannelUrl);
    EXPECT_EQ(alarm.GetAlarmPicID(), kNone);
    EXPECT_EQ(alarm.GetAlarmPicID2(), kNone);
    EXPECT_EQ(alarm.GetAlarmPicSubIDs(), (std::vector<std::uint32_t>{31, 32}));
    const std::vector<AlarmPictureBufferInfo> buffers = alarm.GetAlarmPicBufferInfo();
    ASSERT_EQ(buffers.size(), 1u);
    EXPECT_EQ(buffers[0].pPicBuffer, bytes);
    EXPECT_EQ(buffers[0].nPicLen, 4u);
    ASSERT_EQ(buffers[0].vecRects.size(), 1u);
    EXPECT_FLOAT_EQ(buffers[0].vecRects[0].fTop, 0.5f);
    ASSERT_NE(alarm.GetAlarmDetails(), nullptr);
    EXPECT_EQ(alarm.GetAlarmDetails()->GetDetailsKind(), IAlarmDetails::FaceContrastDetails);
    EXPECT_EQ(alarm.GetAlarmDetails()->GetDetails(), "similarity 91");
}

// The fixed-type family: each class's type, details kind and pictures.
struct FixedTypeCase
{
    const char* name;
    int alarmType;
    int detailsKind;
    std::uint32_t picID2;
};

TEST(FixedTypeIntelAlarmTest, EachClassFixesItsTypeAndDetailsAndKeepsTheCommonPart)
{
    const FixedTypeCase cases[] = {
        {"CStandUpAlarm", 100107, IAlarmDetails::StandUpDetails, kNone},
        {"CPeopleCountAlarm", 100108, IAlarmDetails::PeopleCountDetails, kNone},
        {"CFaceSnapIntelAlarm", 100101, IAlarmDetails::FaceSnapDetails, kNone},
        {"CFaceThermometryIntelAlarm", 100110, IAlarmDetails::FaceThermometryDetails, kPicID2},
        {"CTemperatureAlarm", 1002, IAlarmDetails::TemperatureDetails, kPicID2},
        {"CTemperatureDiffAlarm", 1003, IAlarmDetails::TemperatureDiffDetails, kPicID2},
        {"CShipsDetectionAlarm", 1004, IAlarmDetails::ShipsDetectionDetails, kPicID2},
        {"CPersonDensityAlarm", 100106, IAlarmDetails::PersonDensityDetails, kNone},
        {"CHumanSnapAlarm", 100104, IAlarmDetails::HumanSnapDetails, kNone},
        {"CPanoramicLinkageIntelAlarm", 100105, IAlarmDetails::PanoramicLinkageDetails, kNone},
        {"CVideoIntercomUploadAlarm", 100600, IAlarmDetails::DeviceInfoDetails, kNone},
        {"CVQDExIntelAlarm", 18, IAlarmDetails::VQDDetails, kNone},
        {"CHighFrequencyAlarm", 100112, IAlarmDetails::HighFrequencyDetails, kNone},
        {"CLampIntelAlarm", 100700, IAlarmDetails::LampDetails, kNone},
        {"CStorageAlarm", 100902, IAlarmDetails::StorageDetails, kNone},
        {"CVehicleDetectionIntelAlarm", 100501, IAlarmDetails::VehicleDetectionDetails, kNone},
        {"CBlackListIntelAlarm", 100503, IAlarmDetails::BlackWhiteListDetails, kNone},
        {"CWhiteListIntelAlarm", 100504, IAlarmDetails::BlackWhiteListDetails, kNone},
        {"CFireDetectionIntelAlarm", 100801, IAlarmDetails::SmokeFireDetectionDetails, kPicID2},
        {"CSmokeDetectionIntelAlarm", 100802, IAlarmDetails::SmokeFireDetectionDetails, kPicID2},
        {"CSmokeFireDetectionIntelAlarm", 100803, IAlarmDetails::SmokeFireDetectionDetails, kPicID2},
        {"CMixedTrafficDetectionIntelAlarm", 100502, IAlarmDetails::MixedTrafficDetectionDetails, kNone},
        {"CFaceSnapBlackListIntelAlarm", 100505, IAlarmDetails::FaceSnapBlackWhiteListDetails, kPicID2},
        {"CFaceSnapWhiteListIntelAlarm", 100506, IAlarmDetails::FaceSnapBlackWhiteListDetails, kPicID2},
    };
    std::vector<Sample> samples = ChannelSamples();
    for (const FixedTypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sample = std::find_if(samples.begin(), samples.end(),
                                         [&](const Sample& s) { return std::string(s.name) == c.name; });
        ASSERT_NE(sample, samples.end());
        const AlarmPtr alarm = sample->make();
        auto* intel = dynamic_cast<CChannelIntelAlarm*>(alarm.get());
        ASSERT_NE(intel, nullptr);
        ExpectChannelHead(*intel);
        EXPECT_EQ(intel->GetObjectType(), IAlarm::ObjectChannel);
        EXPECT_EQ(intel->GetAlarmType(), static_cast<Alarm::AlarmType>(c.alarmType));
        EXPECT_EQ(intel->GetAlarmPicID(), kPicID);
        EXPECT_EQ(intel->GetAlarmPicID2(), c.picID2);
        ASSERT_NE(intel->GetAlarmDetails(), nullptr);
        EXPECT_EQ(intel->GetAlarmDetails()->GetDetailsKind(), c.detailsKind);
        EXPECT_EQ(intel->GetAlarmDetails()->GetDetails(), "details text");
        const IAlarmPulse* pulse = intel->GetLastAlarmPulse();
        ASSERT_NE(pulse, nullptr);
        EXPECT_EQ(pulse->GetPulseKind(), IAlarmPulse::IDSIntelPulse);
        EXPECT_EQ(pulse->GetTriggerTime(), kPulseTime);
        EXPECT_EQ(pulse->GetPulseNo(), 0u);
        intel->SetPulseNo(9);
        EXPECT_EQ(pulse->GetPulseNo(), 9u);
    }
    EXPECT_EQ(samples.size(), std::size(cases) + 6) << "a class of the family has no case";
}

TEST(FixedTypeIntelAlarmTest, TemperatureDetailsTakeThePulseTimeNotTheOccurredTime)
{
    const CTemperatureAlarm alarm(kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID, kChannelName,
                                  kPulseTime, "too hot", kPicID, kPicID2, 4, 9, "81.5");
    const auto* details = dynamic_cast<const ITemperatureAlarmDetails*>(alarm.GetAlarmDetails());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetTime(), kPulseTime);
    EXPECT_EQ(details->GetPreset(), 4u);
    EXPECT_EQ(details->GetRegionID(), 9u);
    EXPECT_EQ(details->GetCurThmp(), "81.5");
    EXPECT_EQ(details->GetDetails(), "too hot");
}

TEST(FixedTypeIntelAlarmTest, OnlyTheFireDetectionAlarmHasSubChannelsAndAWaitMode)
{
    for (const Sample& sample : ChannelSamples()) {
        SCOPED_TRACE(sample.name);
        const AlarmPtr alarm = sample.make();
        if (std::string(sample.name) == "CFireDetectionIntelAlarm") {
            EXPECT_EQ(alarm->GetSubChannelIDs(), (std::vector<std::string>{"sub-1", "sub-2"}));
            EXPECT_EQ(alarm->GetFireScanWaitMode(), 2);
        } else {
            EXPECT_TRUE(alarm->GetSubChannelIDs().empty());
            EXPECT_EQ(alarm->GetFireScanWaitMode(), -1);
        }
    }
}

TEST(FixedTypeIntelAlarmTest, PictureListsAreKeptAsRecordsWithoutCopyingTheBytes)
{
    const char bytes[] = "jpeg";
    AlarmPictureBufferInfo buffer;
    buffer.pPicBuffer = bytes;
    buffer.nPicLen = 4;
    std::vector<AlarmPictureBufferInfo> buffers{buffer};
    const CHumanSnapAlarm human(kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID, kChannelName,
                                kPulseTime, "body", kPicID, {41, 42}, buffers);
    const CPanoramicLinkageIntelAlarm panoramic(kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID,
                                                kChannelName, kPulseTime, "linkage", kPicID, {43});
    const CHighFrequencyAlarm frequent(kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID,
                                       kChannelName, kPulseTime, "frequent", kPicID, buffers, SampleInfo());
    buffers.clear();

    EXPECT_EQ(human.GetAlarmPicSubIDs(), (std::vector<std::uint32_t>{41, 42}));
    ASSERT_EQ(human.GetAlarmPicBufferInfo().size(), 1u);
    EXPECT_EQ(human.GetAlarmPicBufferInfo()[0].pPicBuffer, bytes);
    EXPECT_EQ(panoramic.GetAlarmPicSubIDs(), (std::vector<std::uint32_t>{43}));
    EXPECT_TRUE(panoramic.GetAlarmPicBufferInfo().empty());
    EXPECT_TRUE(frequent.GetAlarmPicSubIDs().empty());
    ASSERT_EQ(frequent.GetAlarmPicBufferInfo().size(), 1u);
    EXPECT_EQ(frequent.GetAlarmPicBufferInfo()[0].nPicLen, 4u);
    // The one fixed-type class that is given the information record.
    EXPECT_EQ(frequent.GetIntelAlarmInfoData().strName, "Visitor");
    EXPECT_TRUE(human.GetIntelAlarmInfoData().strName.empty());
}

TEST(FixedTypeIntelAlarmTest, VideoIntercomUploadDetailsHoldOnlyTheText)
{
    const CVideoIntercomUploadAlarm alarm(kDeviceGUID, kDeviceName, kCategory, kPluginID, kOccurred, kChannelGUID,
                                          kChannelName, kPulseTime, "door opened", kPicID);
    const auto* details = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm.GetAlarmDetails());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetDetails(), "door opened");
    EXPECT_EQ(details->GetRegionNo(), kNone);
    EXPECT_EQ(details->GetSubSysNo(), kNone);
    EXPECT_EQ(details->GetUserType(), kNone);
    EXPECT_EQ(details->GetKeyUserNo(), kNone);
    EXPECT_TRUE(details->GetAbsRegionGUID().empty());
    EXPECT_TRUE(details->GetChannelGUID().empty());
    EXPECT_TRUE(details->GetCIDCode().empty());
    EXPECT_TRUE(details->GetUserName().empty());
}

}  // namespace channel_alarms_test
}  // namespace corvane::test
