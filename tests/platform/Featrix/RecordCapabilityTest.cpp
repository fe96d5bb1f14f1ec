#include "Featrix/CaptureAbility.h"
#include "Featrix/PlaybackCapability.h"

#include "SimulatedSite/Site.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace record_capability_test {

using simsite::CSite;

// The record options of a camera channel, as the advanced record settings read them.
TEST(RecordCapabilityTest, TheChannelInputAbilityCarriesTheRecordOptionsOfItsRecordBlock)
{
    const Featrix::ChannelInputAbility ability(
        "<ChannelInputAbility><RecordCfg>"
        "<PreRecordTime>0-disable,1-5s,7-0xffffffff</PreRecordTime><PostRecordTime></PostRecordTime>"
        "<StreamType>0-mainstream,3-stream3,2-main_and_sub</StreamType>"
        "<isSupportRedundancy>true</isSupportRedundancy>"
        "</RecordCfg></ChannelInputAbility>");
    EXPECT_TRUE(ability.bValid);
    EXPECT_TRUE(ability.bRecordBlock);
    EXPECT_TRUE(ability.bPreRecordTime);
    EXPECT_EQ(ability.vecPreRecordTimes, (std::vector<std::string>{"0-disable", "1-5s", "7-0xffffffff"}));
    EXPECT_TRUE(ability.bPostRecordTime) << "an empty list is still offered";
    EXPECT_TRUE(ability.vecPostRecordTimes.empty());
    EXPECT_TRUE(ability.bStreamType);
    EXPECT_EQ(ability.vecStreamTypes, (std::vector<std::string>{"0-mainstream", "3-stream3", "2-main_and_sub"}));
    EXPECT_TRUE(ability.bRedundancy);
    EXPECT_FALSE(ability.bAudioRecord);
    EXPECT_FALSE(ability.bInputList);
}

TEST(RecordCapabilityTest, NoDocumentOrABrokenOneReadsAsNothingOffered)
{
    struct Case
    {
        const char* what;
        std::string document;
    };
    const Case cases[] = {
        {"no document", std::string()},
        {"not XML", "<ChannelInputAbility><RecordCfg>"},
        {"another root", "<RecordAbility><RecordCfg/></RecordAbility>"},
        {"an entity declaration",
         "<!DOCTYPE ChannelInputAbility [<!ENTITY a \"x\">]><ChannelInputAbility><RecordCfg/></ChannelInputAbility>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Featrix::ChannelInputAbility input(c.document);
        EXPECT_FALSE(input.bValid);
        EXPECT_FALSE(input.bRecordBlock);
        EXPECT_FALSE(input.bStreamType);
        const Featrix::JpegCaptureAbility capture(c.document);
        EXPECT_FALSE(capture.bValid);
        EXPECT_FALSE(capture.bCaptureSchedule);
        EXPECT_EQ(capture.iTimeSlotNum, 8);
    }
}

TEST(RecordCapabilityTest, BasicAndRecordAbilitiesGiveRedundancyAndTheDurationRange)
{
    const Featrix::BasicCapability basic(
        "<BasicCapability><RecordCap><isSupportRedundancy>false</isSupportRedundancy></RecordCap></BasicCapability>");
    EXPECT_TRUE(basic.bValid);
    EXPECT_TRUE(basic.bRecordBlock);
    EXPECT_FALSE(basic.bRecordRedundancy);
    const Featrix::BasicCapability plain("<BasicCapability/>");
    EXPECT_TRUE(plain.bValid);
    EXPECT_FALSE(plain.bRecordBlock) << "without the block the caller keeps its own default";

    struct Case
    {
        const char* what;
        const char* lock;
        bool given;
        int minimum;
        int maximum;
    };
    const Case cases[] = {
        {"a range", "<LockDuration><min>1</min><max>30</max></LockDuration>", true, 1, 30},
        {"a reversed range", "<LockDuration><min>30</min><max>1</max></LockDuration>", false, 0, 0},
        {"a bound that is no number", "<LockDuration><min>one</min><max>30</max></LockDuration>", false, 0, 0},
        {"a missing bound", "<LockDuration><max>30</max></LockDuration>", false, 0, 0},
        {"none", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Featrix::RecordAbility record(std::string("<RecordAbility>") + c.lock + "</RecordAbility>");
        EXPECT_TRUE(record.bValid);
        EXPECT_EQ(record.bLockDuration, c.given);
        EXPECT_EQ(record.iLockDurationMin, c.minimum);
        EXPECT_EQ(record.iLockDurationMax, c.maximum);
    }
}

// The transcoded-playback resolutions: bit rates as a list of codes, or as a
// range of Kbps with its default (kept within the range).
TEST(RecordCapabilityTest, TranscodedResolutionsGiveTheirBitRatesAsAListOrARange)
{
    const Featrix::RecordAbility record(
        "<RecordAbility><isSupportPlayConvert>true</isSupportPlayConvert><PlayConvert>"
        "<Resolution><value>19</value><name>HD720p</name><bitRates>19,23</bitRates><frameRates>0,14</frameRates>"
        "</Resolution>"
        "<Resolution><value>27</value><name>HD1080i</name><frameRates>5</frameRates>"
        "<BitRateRange><min>256</min><max>8192</max><default>9000</default></BitRateRange></Resolution>"
        "<Resolution><value>3</value><BitRateRange><min>900</min><max>100</max></BitRateRange></Resolution>"
        "</PlayConvert></RecordAbility>");
    EXPECT_TRUE(record.bSupportPlayConvert);
    ASSERT_EQ(record.vecPlayConvert.size(), 3u);
    const Featrix::VideoResolutionEntryOfPlayConvert& listed = record.vecPlayConvert[0];
    EXPECT_EQ(listed.strResolutionName, "HD720p");
    EXPECT_TRUE(listed.bBitRateList);
    EXPECT_EQ(listed.vecBitRates, (std::vector<int>{19, 23}));
    EXPECT_EQ(listed.vecFrameRates, (std::vector<int>{0, 14}));
    const Featrix::VideoResolutionEntryOfPlayConvert& ranged = record.vecPlayConvert[1];
    EXPECT_FALSE(ranged.bBitRateList);
    EXPECT_EQ(ranged.iMinBitRate, 256);
    EXPECT_EQ(ranged.iMaxBitRate, 8192);
    EXPECT_EQ(ranged.iDefaultBitRate, 8192) << "a default past the range is its top";
    EXPECT_TRUE(record.vecPlayConvert[2].bBitRateList) << "a backward range is no range";
}

TEST(RecordCapabilityTest, TheCaptureAbilityTellsBlocksResolutionsIntervalsAndCount)
{
    const Featrix::JpegCaptureAbility ability(
        "<JpegCaptureAbility>"
        "<isSupportSchedule>true</isSupportSchedule><isSupportCaptureCfg>true</isSupportCaptureCfg>"
        "<timeSlotNum>4</timeSlotNum><isSupportHolidayAllDay>true</isSupportHolidayAllDay>"
        "<EventTriggers>VehicleDetection,evidence</EventTriggers>"
        "<Resolution><Continuous><Entry><name>1080P</name><value>19</value></Entry>"
        "<Entry><name>broken</name><value>x</value></Entry><Entry><name>720P</name><value>18</value></Entry>"
        "</Continuous><Event><Entry><name>\xE5\x85\xA8\xE9\xAB\x98\xE6\xB8\x85</name><value>27</value></Entry>"
        "</Event></Resolution>"
        "<ContinuousInterval><unit>s</unit><min>1</min><max>1</max><list>0,1,6,8</list></ContinuousInterval>"
        "<EventInterval><unit>ms</unit><min>100</min><max>900</max></EventInterval>"
        "<Count><min>1</min><max>5</max></Count>"
        "</JpegCaptureAbility>");
    EXPECT_TRUE(ability.bValid);
    EXPECT_TRUE(ability.bCaptureSchedule);
    EXPECT_TRUE(ability.bCaptureCfg);
    EXPECT_TRUE(ability.bTimeSlotNum);
    EXPECT_EQ(ability.iTimeSlotNum, 4);
    EXPECT_FALSE(ability.bHolidaySchedule);
    EXPECT_TRUE(ability.bHolidayAllDay);
    EXPECT_EQ(ability.vecEventTriggers, (std::vector<std::string>{"VehicleDetection", "evidence"}));
    EXPECT_TRUE(ability.bResolution);
    EXPECT_EQ(ability.vecContinuousResolutions, (std::vector<Featrix::CaptureResolution>{{"1080P", 19}, {"720P", 18}}))
        << "an entry without a number is left out";
    EXPECT_EQ(ability.vecEventResolutions,
              (std::vector<Featrix::CaptureResolution>{{"\xE5\x85\xA8\xE9\xAB\x98\xE6\xB8\x85", 27}}));
    EXPECT_EQ(ability.continuousInterval.strUnit, "s");
    EXPECT_EQ(ability.continuousInterval.iMin, 1);
    EXPECT_EQ(ability.continuousInterval.iMax, 1);
    EXPECT_TRUE(ability.continuousInterval.bList);
    EXPECT_EQ(ability.continuousInterval.vecCodes, (std::vector<int>{0, 1, 6, 8}));
    EXPECT_EQ(ability.eventInterval.iMin, 100);
    EXPECT_EQ(ability.eventInterval.iMax, 900);
    EXPECT_FALSE(ability.eventInterval.bList);
    EXPECT_TRUE(ability.bCount);
    EXPECT_EQ(ability.iCountMin, 1);
    EXPECT_EQ(ability.iCountMax, 5);
}

// A camera logged in under 7 whose channel 2 has its own capture document.
class RecordCapabilitySiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::DeviceInfo device;
        device.guid = "NVR-1";
        device.name = "Recorder";
        device.loginID = 7;
        device.channels = {{"", 1, "One"}, {"", 2, "Two"}};
        device.capabilities = {
            {"JpegCaptureAbility",
             "<JpegCaptureAbility><isSupportSchedule>true</isSupportSchedule>"
             "</JpegCaptureAbility>"},
            {"JpegCaptureAbility:2",
             "<JpegCaptureAbility><isSupportCaptureCfg>true</isSupportCaptureCfg>"
             "</JpegCaptureAbility>"},
            {"VcaAbility:1", "<VcaAbility/>"},
        };
        ASSERT_TRUE(CSite::Instance()->AddDevice(device));
    }
    void TearDown() override
    {
        Featrix::SetCapabilitySource(nullptr);
        CSite::Instance()->Reset();
    }
};

TEST_F(RecordCapabilitySiteTest, AChannelsOwnDocumentWinsOverTheDevicesAndNoneMeansNotOffered)
{
    Featrix::CapabilityError error;
    error.iCode = -1;
    Featrix::JpegCaptureAbility one{std::string()};
    ASSERT_TRUE(Featrix::JpegCaptureAbility::GetJpegCaptureAbility(one, error, 7, 1, std::string()));
    EXPECT_EQ(error.iCode, 0);
    EXPECT_TRUE(one.bCaptureSchedule);
    EXPECT_FALSE(one.bCaptureCfg);

    Featrix::JpegCaptureAbility two{std::string()};
    ASSERT_TRUE(Featrix::JpegCaptureAbility::GetJpegCaptureAbility(two, error, 7, 2, std::string()));
    EXPECT_FALSE(two.bCaptureSchedule);
    EXPECT_TRUE(two.bCaptureCfg);

    Featrix::VcaAbility vca{std::string()};
    ASSERT_TRUE(Featrix::VcaAbility::GetVcaAbility(vca, error, 7, 1));
    EXPECT_TRUE(vca.bValid);
    ASSERT_TRUE(Featrix::VcaAbility::GetVcaAbility(vca, error, 7, 2));
    EXPECT_FALSE(vca.bValid) << "channel 2 gives no VCA document";

    EXPECT_FALSE(Featrix::VcaAbility::GetVcaAbility(vca, error, -1, 1)) << "not logged in";
    EXPECT_NE(error.iCode, 0);
}

TEST_F(RecordCapabilitySiteTest, ATestSourceAnswersInsteadOfTheSite)
{
    std::vector<std::string> asked;
    Featrix::SetCapabilitySource([&](int loginID, int channelNo, const std::string& kind, std::string& document) {
        asked.push_back(kind + "@" + std::to_string(loginID) + "/" + std::to_string(channelNo));
        document =
            "<ChannelInputAbility><RecordCfg><StreamType>2-main_and_sub</StreamType></RecordCfg>"
            "</ChannelInputAbility>";
        return kind == "ChannelInputAbility";
    });
    Featrix::CapabilityError error;
    Featrix::ChannelInputAbility input{std::string()};
    ASSERT_TRUE(Featrix::ChannelInputAbility::GetChannelInputAbility(input, error, 3, 5, std::string()));
    EXPECT_EQ(input.vecStreamTypes, std::vector<std::string>{"2-main_and_sub"});
    Featrix::JpegCaptureAbility capture{std::string()};
    EXPECT_FALSE(Featrix::JpegCaptureAbility::GetJpegCaptureAbility(capture, error, 3, 5, std::string()));
    EXPECT_FALSE(capture.bValid) << "a refused query leaves the ability as it was";
    EXPECT_EQ(asked, (std::vector<std::string>{"ChannelInputAbility@3/5", "JpegCaptureAbility@3/5"}));
}

}  // namespace record_capability_test
