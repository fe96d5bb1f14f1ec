#include "logical/Alarm/IntelAlarmFactoryFrame.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <string>

#include "Alarm/AlarmSiteTest.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace intel_alarm_factory_frame_test {

unsigned int PackTime(unsigned int year, unsigned int month, unsigned int day, unsigned int hour, unsigned int minute,
                      unsigned int second)
{
    return year << 26 | month << 22 | day << 17 | hour << 12 | minute << 6 | second;
}

struct PackedTimeCase
{
    unsigned int packed;
    const char* text;
};

TEST(IntelAlarmFactoryFrameTextTest, GetTimeFromSDKWritesEachFieldInPlainDecimalWithoutCheckingTheCalendar)
{
    const PackedTimeCase cases[] = {
        {PackTime(21, 3, 7, 9, 5, 2), "2021-3-7 9:5:2"},
        {0, "2000-0-0 0:0:0"},
        {PackTime(21, 13, 31, 23, 59, 59), "2021-13-31 23:59:59"},
        {std::numeric_limits<unsigned int>::max(), "2063-15-31 31:63:63"},
    };
    for (const PackedTimeCase& c : cases)
        EXPECT_EQ(GetTimeFromSDK(c.packed), c.text) << std::hex << c.packed;
}

struct FloatCase
{
    float value;
    const char* text;
};

TEST(IntelAlarmFactoryFrameTextTest, FloatToStringGivesAtMostSixSignificantDigitsInGeneralNotation)
{
    const FloatCase cases[] = {
        {36.5f, "36.5"},
        {37.0f, "37"},
        {36.6f, "36.6"},
        {0.0001f, "0.0001"},
        {0.00001f, "1e-05"},
        {-2.25f, "-2.25"},
        {1234567.0f, "1.23457e+06"},
        {999999.0f, "999999"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(FloatToString(c.value), c.text);
}

TEST(IntelAlarmFactoryFrameTextTest, ReportChannelNoTakesTheExtendedNumberUnlessItIsZero)
{
    EXPECT_EQ(details::ReportChannelNo(0, 3), 3u);
    EXPECT_EQ(details::ReportChannelNo(300, 3), 300u);
    EXPECT_EQ(details::ReportChannelNo(0, 0), 0u);
}

using IntelAlarmFactoryFrameTest = AlarmSiteTest;

TEST_F(IntelAlarmFactoryFrameTest, AChannelAlarmIsRaisedOnlyOnAChannelTheDeviceManagerKnows)
{
    AddRecorder(2);
    const std::time_t before = std::time(nullptr);
    EXPECT_TRUE(details::RaiseChannelAlarm(Alarm::AlarmType(1101), 2, kLoginID));
    const std::time_t after = std::time(nullptr);
    EXPECT_FALSE(details::RaiseChannelAlarm(Alarm::AlarmType(1101), 3, kLoginID));
    EXPECT_FALSE(details::RaiseChannelAlarm(Alarm::AlarmType(1101), 1, kLoginID + 1));
    const auto events = Cycle();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, AlarmEvent::Begin);
    EXPECT_EQ(events[0].alarmType, 1101);
    EXPECT_EQ(events[0].objectGUID, ChannelGUID(2));
    EXPECT_EQ(events[0].objectName, "Cam 2");
    EXPECT_GE(events[0].occurredTime, before);
    EXPECT_LE(events[0].occurredTime, after);

    Registry().SetIAbstractMarbDeviceManager(nullptr);
    AbstractChannelStruct channel;
    EXPECT_FALSE(details::FindAlarmChannel(channel, 2, kLoginID)) << "no device manager registered";
}

TEST_F(IntelAlarmFactoryFrameTest, TheLookupFailureLineNamesTheChannel)
{
    LogCapture log;
    CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, 300u);
    EXPECT_TRUE(log.Contains("ERROR Wund Faile to GetAbstractChannelStrcut , ChannelNo : 300")) << log.Text();
}

class IntelAlarmFactoryFramePictureTest : public ::testing::Test
{
protected:
    void SetUp() override { Uploader().InitAlarmImageUploader(); }
    void TearDown() override { Uploader().UninitAlarmImageUploader(); }

    static CAlarmImageUploader& Uploader() { return *Foundry::CSingleton<CAlarmImageUploader>::Instance(); }

    static std::uint32_t Store(const std::string& picture)
    {
        return Uploader().PushAlarmPic(reinterpret_cast<const unsigned char*>(picture.data()),
                                       static_cast<std::uint32_t>(picture.size()), false);
    }

    static bool IsStored(std::uint32_t picID)
    {
        unsigned char* data = nullptr;
        std::uint32_t length = 0;
        return Uploader().GetAlarmPic(data, length, picID);
    }
};

TEST_F(IntelAlarmFactoryFramePictureTest, PicturesAreGivenBackUnlessAnAlarmKeepsThem)
{
    const std::uint32_t scene = Store("scene");
    const std::uint32_t face = Store("face");
    {
        details::CStoredPictureRelease release{scene, IAlarm::kNoneID, face};
    }
    EXPECT_FALSE(IsStored(scene));
    EXPECT_FALSE(IsStored(face));

    const std::uint32_t kept = Store("kept");
    {
        details::CStoredPictureRelease release{kept};
        release.Keep();
    }
    EXPECT_TRUE(IsStored(kept));
    Uploader().FreePic(kept);
}

}  // namespace intel_alarm_factory_frame_test
}  // namespace corvane::test
