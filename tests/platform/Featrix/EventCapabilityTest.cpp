#include "Featrix/EventCapability.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "Featrix/PlaybackCapability.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"

namespace event_capability_test {

using Featrix::AlarmAbility;
using Featrix::EventAbility;
using Featrix::EventCapability;
using Featrix::SmartCap;
using Featrix::VideoPicAbility;
using simsite::CSite;

void ExpectRange(const Featrix::AbilityRange& range, bool present, int minimum, int maximum)
{
    EXPECT_EQ(range.bPresent, present);
    EXPECT_EQ(range.iMin, minimum);
    EXPECT_EQ(range.iMax, maximum);
}

TEST(EventCapabilityTest, EachSmartAndEventElementSetsItsOwnFlagOnly)
{
    using SmartFlag = bool SmartCap::*;
    const struct
    {
        const char* element;
        SmartFlag flag;
    } smart[] = {
        {"isSupport", &SmartCap::bLeading},
        {"isSupportRegionEntrance", &SmartCap::bRegionEntrance},
        {"isSupportRegionExiting", &SmartCap::bRegionExiting},
        {"isSupportLoitering", &SmartCap::bLoitering},
        {"isSupportPeopleGathering", &SmartCap::bPeopleGathering},
        {"isSupportFastMoving", &SmartCap::bFastMoving},
        {"isSupportParking", &SmartCap::bParking},
        {"isSupportUnattendedBaggage", &SmartCap::bUnattendedBaggage},
        {"isSupportObjectRemoval", &SmartCap::bObjectRemoval},
    };
    for (const auto& c : smart) {
        SCOPED_TRACE(c.element);
        const SmartCap ability(std::string("<SmartCap><") + c.element + ">true</" + c.element + "></SmartCap>");
        EXPECT_TRUE(ability.bValid);
        for (const auto& other : smart)
            EXPECT_EQ(ability.*other.flag, other.flag == c.flag) << other.element;
    }

    using EventMember = EventCapability EventAbility::*;
    const struct
    {
        const char* element;
        EventMember event;
    } events[] = {
        {"DefocusDetection", &EventAbility::defocus},         {"FaceDetection", &EventAbility::faceDetection},
        {"TraversePlane", &EventAbility::traversePlane},      {"FieldDetection", &EventAbility::fieldDetection},
        {"SceneChangeDetection", &EventAbility::sceneChange}, {"VCAException", &EventAbility::vcaException},
    };
    for (const auto& c : events) {
        SCOPED_TRACE(c.element);
        const EventAbility ability(std::string("<EventAbility><") + c.element + "><isSupport>true</isSupport></" +
                                   c.element + "></EventAbility>");
        EXPECT_FALSE(ability.audioException.bSupport);
        for (const auto& other : events)
            EXPECT_EQ((ability.*other.event).bSupport, other.event == c.event) << other.element;
    }
    const EventAbility audio(
        "<EventAbility><AudioException><isSupport>true</isSupport></AudioException></EventAbility>");
    EXPECT_TRUE(audio.audioException.bSupport);
    EXPECT_FALSE(audio.faceDetection.bSupport);
}

TEST(EventCapabilityTest, TheFaceAndAudioPartsCarryRangesSegmentsAndRecordLinkage)
{
    const EventAbility ability(
        "<EventAbility>"
        "<FaceDetection><isSupport>true</isSupport><Sensitivity><min>1</min><max>5</max></Sensitivity>"
        "<maxSegmentsPerDay>0</maxSegmentsPerDay><isSupportRecordLinkage>true</isSupportRecordLinkage>"
        "</FaceDetection>"
        "<AudioException><isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max></Sensitivity>"
        "<Threshold><min>0</min><max>100</max></Threshold><maxSegmentsPerDay>4</maxSegmentsPerDay>"
        "<SteepDrop><isSupport>true</isSupport><Sensitivity><min>2</min><max>90</max></Sensitivity></SteepDrop>"
        "</AudioException>"
        "<SceneChangeDetection><isSupport>true</isSupport></SceneChangeDetection>"
        "</EventAbility>");
    const EventCapability& face = ability.faceDetection;
    EXPECT_TRUE(face.bSupport);
    ExpectRange(face.sensitivity, true, 1, 5);
    EXPECT_EQ(face.iMaxSegmentsPerDay, 0) << "0: the device keeps no arm schedule for faces";
    EXPECT_TRUE(face.bRecordLinkage);

    const Featrix::AudioExceptionCapability& audio = ability.audioException;
    ExpectRange(audio.sensitivity, true, 1, 100);
    ExpectRange(audio.threshold, true, 0, 100);
    EXPECT_EQ(audio.iMaxSegmentsPerDay, 4);
    EXPECT_TRUE(audio.bSteepDrop);
    ExpectRange(audio.steepDropSensitivity, true, 2, 90);
    EXPECT_FALSE(audio.bRecordLinkage);

    const EventCapability& scene = ability.sceneChange;
    EXPECT_TRUE(scene.bSupport);
    ExpectRange(scene.sensitivity, false, 0, 0);
    EXPECT_EQ(scene.iMaxSegmentsPerDay, 8) << "a device that does not say takes the records' 8";
    EXPECT_FALSE(scene.bRecordLinkage);
}

TEST(EventCapabilityTest, BrokenRangesAndSegmentCountsAreLeftOut)
{
    const struct
    {
        const char* what;
        const char* part;
        bool present;
        int minimum;
        int maximum;
        int segments;
    } cases[] = {
        {"a range and 6 segments",
         "<Sensitivity><min>0</min><max>100</max></Sensitivity>"
         "<maxSegmentsPerDay>6</maxSegmentsPerDay>",
         true, 0, 100, 6},
        {"one value", "<Sensitivity><min>3</min><max>3</max></Sensitivity>", true, 3, 3, 8},
        {"a reversed range", "<Sensitivity><min>5</min><max>1</max></Sensitivity>", false, 0, 0, 8},
        {"a bound that is no number", "<Sensitivity><min>low</min><max>5</max></Sensitivity>", false, 0, 0, 8},
        {"a missing bound", "<Sensitivity><max>5</max></Sensitivity>", false, 0, 0, 8},
        {"more segments than a record holds", "<maxSegmentsPerDay>9</maxSegmentsPerDay>", false, 0, 0, 8},
        {"negative segments", "<maxSegmentsPerDay>-1</maxSegmentsPerDay>", false, 0, 0, 8},
        {"segments that are no number", "<maxSegmentsPerDay>many</maxSegmentsPerDay>", false, 0, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EventAbility ability(std::string("<EventAbility><FaceDetection><isSupport>true</isSupport>") + c.part +
                                   "</FaceDetection></EventAbility>");
        ExpectRange(ability.faceDetection.sensitivity, c.present, c.minimum, c.maximum);
        EXPECT_EQ(ability.faceDetection.iMaxSegmentsPerDay, c.segments);
    }
}

TEST(EventCapabilityTest, TheVideoPictureAbilityGivesMotionTamperAndVideoLoss)
{
    const VideoPicAbility ability(
        "<VideoPicAbility>"
        "<MotionDetection><isSupport>true</isSupport><ConfigurationModes>grid,area,zone</ConfigurationModes>"
        "<isSupportHighlight>true</isSupportHighlight><maxSegmentsPerDay>4</maxSegmentsPerDay>"
        "<Sensitivity><min>0</min><max>100</max></Sensitivity>"
        "<SensitivityLevel><min>0</min><max>5</max></SensitivityLevel></MotionDetection>"
        "<Tamper><isSupport>true</isSupport><Sensitivity><min>1</min><max>3</max></Sensitivity></Tamper>"
        "<VideoLoss><isSupport>false</isSupport><maxSegmentsPerDay>2</maxSegmentsPerDay></VideoLoss>"
        "</VideoPicAbility>");
    EXPECT_TRUE(ability.bValid);
    const Featrix::MotionCapability& motion = ability.motion;
    EXPECT_TRUE(motion.bSupport);
    EXPECT_TRUE(motion.bConfigurationModes);
    EXPECT_EQ(motion.vecConfigurationModes, (std::vector<std::string>{"grid", "area", "zone"}))
        << "words are the device's; the page ignores those it does not know";
    EXPECT_TRUE(motion.bHighlight);
    EXPECT_EQ(motion.iMaxSegmentsPerDay, 4);
    ExpectRange(motion.sensitivity, true, 0, 100);
    EXPECT_EQ(motion.sensitivityLevels.iMin, 0);
    EXPECT_EQ(motion.sensitivityLevels.iMax, 5);
    EXPECT_FALSE(motion.expert.bSupport);
    EXPECT_TRUE(ability.tamper.bSupport);
    ExpectRange(ability.tamper.sensitivity, true, 1, 3);
    EXPECT_FALSE(ability.videoLoss.bSupport);
    EXPECT_EQ(ability.videoLoss.iMaxSegmentsPerDay, 2);

    const VideoPicAbility bare(
        "<VideoPicAbility><MotionDetection><isSupport>true</isSupport>"
        "<ConfigurationModes></ConfigurationModes></MotionDetection></VideoPicAbility>");
    EXPECT_TRUE(bare.motion.bConfigurationModes) << "an empty list is still a list";
    EXPECT_TRUE(bare.motion.vecConfigurationModes.empty());
    EXPECT_FALSE(bare.motion.bHighlight);
    EXPECT_FALSE(bare.tamper.bSupport);
}

TEST(EventCapabilityTest, TheExpertPartGivesAreasModesAndTheSetsOfEachSwitch)
{
    const VideoPicAbility ability(
        "<VideoPicAbility><MotionDetection><isSupport>true</isSupport><Expert>"
        "<isSupport>true</isSupport><maxAreaNo>8</maxAreaNo><DayNightModes>off,autoSwitch,scheduleSwitch</"
        "DayNightModes>"
        "<Off><Proportion><min>1</min><max>100</max></Proportion><Sensitivity><min>0</min><max>100</max></Sensitivity>"
        "</Off>"
        "<AutoSwitch><DayProportion><min>1</min><max>90</max></DayProportion>"
        "<DaySensitivity><min>2</min><max>80</max></DaySensitivity>"
        "<NightProportion><min>3</min><max>70</max></NightProportion>"
        "<NightSensitivity><min>4</min><max>60</max></NightSensitivity><Options>day,night</Options></AutoSwitch>"
        "<ScheduleSwitch><DayProportion><min>1</min><max>90</max></DayProportion>"
        "<NightSensitivity><min>4</min><max>60</max></NightSensitivity><Options>night</Options></ScheduleSwitch>"
        "</Expert></MotionDetection></VideoPicAbility>");
    const Featrix::MotionExpertCapability& expert = ability.motion.expert;
    EXPECT_TRUE(expert.bSupport);
    EXPECT_TRUE(expert.bAreaNumbers);
    EXPECT_EQ(expert.iMaxAreaNo, 8);
    EXPECT_TRUE(expert.bDayNightModes);
    EXPECT_EQ(expert.vecDayNightModes, (std::vector<std::string>{"off", "autoSwitch", "scheduleSwitch"}));
    ExpectRange(expert.offProportion, true, 1, 100);
    ExpectRange(expert.offSensitivity, true, 0, 100);

    const Featrix::DayNightSwitchCapability& automatic = expert.autoSwitch;
    EXPECT_TRUE(automatic.bRanges);
    EXPECT_EQ(automatic.dayProportion.iMax, 90);
    EXPECT_EQ(automatic.daySensitivity.iMin, 2);
    EXPECT_EQ(automatic.nightProportion.iMin, 3);
    EXPECT_EQ(automatic.nightSensitivity.iMax, 60);
    EXPECT_TRUE(automatic.bOptions);
    EXPECT_EQ(automatic.vecOptions, (std::vector<std::string>{"day", "night"}));

    const Featrix::DayNightSwitchCapability& scheduled = expert.scheduleSwitch;
    EXPECT_FALSE(scheduled.bRanges) << "two of the four ranges are missing";
    EXPECT_EQ(scheduled.dayProportion.iMax, 0);
    EXPECT_TRUE(scheduled.bOptions);
    EXPECT_EQ(scheduled.vecOptions, std::vector<std::string>{"night"});

    // The record holds 24 area slots: a larger number would send the page
    // past them.
    for (const char* areas : {"0", "25", "-3", "all"}) {
        SCOPED_TRACE(areas);
        const VideoPicAbility broken(std::string("<VideoPicAbility><MotionDetection><Expert><maxAreaNo>") + areas +
                                     "</maxAreaNo></Expert></MotionDetection></VideoPicAbility>");
        EXPECT_FALSE(broken.motion.expert.bAreaNumbers);
        EXPECT_EQ(broken.motion.expert.iMaxAreaNo, 0);
    }
    const VideoPicAbility most(
        "<VideoPicAbility><MotionDetection><Expert><maxAreaNo>24</maxAreaNo></Expert>"
        "</MotionDetection></VideoPicAbility>");
    EXPECT_EQ(most.motion.expert.iMaxAreaNo, 24);
}

TEST(EventCapabilityTest, AlarmAbilityGivesThePirPart)
{
    const AlarmAbility ability(
        "<AlarmAbility><PIR><isSupport>true</isSupport><isSupportSchedule>true</isSupportSchedule>"
        "<maxSegmentsPerDay>4</maxSegmentsPerDay></PIR></AlarmAbility>");
    EXPECT_TRUE(ability.bValid);
    EXPECT_TRUE(ability.pir.bSupport);
    EXPECT_TRUE(ability.pir.bArmSchedule);
    EXPECT_EQ(ability.pir.iMaxSegmentsPerDay, 4);
}

TEST(EventCapabilityTest, NoDocumentOrABrokenOneOffersNothing)
{
    const struct
    {
        const char* what;
        std::string document;
    } cases[] = {
        {"no document", std::string()},
        {"not XML", "<VideoPicAbility><MotionDetection><isSupport>true"},
        {"another root",
         "<RecordAbility><MotionDetection><isSupport>true</isSupport></MotionDetection></RecordAbility>"},
        {"an entity declaration", "<!DOCTYPE x [<!ENTITY a \"true\">]><SmartCap><isSupport>&a;</isSupport></SmartCap>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const VideoPicAbility picture(c.document);
        EXPECT_FALSE(picture.bValid);
        EXPECT_FALSE(picture.motion.bSupport);
        EXPECT_FALSE(picture.motion.bConfigurationModes);
        EXPECT_EQ(picture.motion.iMaxSegmentsPerDay, 8);
        EXPECT_FALSE(picture.tamper.bSupport);
        EXPECT_FALSE(picture.videoLoss.bSupport);
        const EventAbility events(c.document);
        EXPECT_FALSE(events.bValid);
        EXPECT_FALSE(events.faceDetection.bSupport);
        EXPECT_FALSE(events.faceDetection.sensitivity.bPresent);
        const AlarmAbility alarm(c.document);
        EXPECT_FALSE(alarm.pir.bSupport);
        const SmartCap smart(c.document);
        EXPECT_FALSE(smart.bLeading);
        EXPECT_FALSE(smart.bRegionEntrance);
    }
}

TEST(EventCapabilityTest, TheAlarmOutputRangesOfTheBasicCapabilityCountTheOutputs)
{
    const struct
    {
        const char* what;
        const char* ranges;
        bool first;
        bool second;
        int count;
    } cases[] = {
        {"1-4 and 9-12",
         "<AlarmOutput><first>1</first><last>4</last></AlarmOutput>"
         "<ExtendedAlarmOutput><first>9</first><last>12</last></ExtendedAlarmOutput>",
         true, true, 8},
        {"1-4 and 1-2",
         "<AlarmOutput><first>1</first><last>4</last></AlarmOutput>"
         "<ExtendedAlarmOutput><first>1</first><last>2</last></ExtendedAlarmOutput>",
         true, true, 6},
        {"the second alone", "<ExtendedAlarmOutput><first>3</first><last>3</last></ExtendedAlarmOutput>", false, true,
         1},
        {"none", "", false, false, 0},
        {"a reversed range", "<AlarmOutput><first>4</first><last>1</last></AlarmOutput>", false, false, 0},
        {"output 0", "<AlarmOutput><first>0</first><last>3</last></AlarmOutput>", false, false, 0},
        {"a bound that is no number", "<AlarmOutput><first>1</first><last>x</last></AlarmOutput>", false, false, 0},
        {"more outputs than a record links", "<AlarmOutput><first>1</first><last>2147483647</last></AlarmOutput>",
         false, false, 0},
        {"the most a record links, twice",
         "<AlarmOutput><first>1</first><last>4128</last></AlarmOutput>"
         "<ExtendedAlarmOutput><first>1</first><last>4128</last></ExtendedAlarmOutput>",
         true, true, 4128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Featrix::BasicCapability basic(std::string("<BasicCapability>") + c.ranges + "</BasicCapability>");
        EXPECT_EQ(basic.alarmOutputs.bPresent, c.first);
        EXPECT_EQ(basic.extendedAlarmOutputs.bPresent, c.second);
        EXPECT_EQ(basic.AlarmOutputCount(), c.count);
    }
    Featrix::BasicCapability handMade{std::string()};
    handMade.alarmOutputs = {true, 5, 2};
    EXPECT_EQ(handMade.AlarmOutputCount(), 0) << "a reversed range counts nothing";
}

// A recorder logged in under 4: channel 1 offers motion and faces, channel 2
// its own document without faces.
class EventCapabilitySiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::DeviceInfo device;
        device.guid = "NVR-4";
        device.name = "Recorder";
        device.loginID = 4;
        device.channels = {{"", 1, "One"}, {"", 2, "Two"}};
        device.capabilities = {
            {"VideoPicAbility",
             "<VideoPicAbility><MotionDetection><isSupport>true</isSupport></MotionDetection>"
             "</VideoPicAbility>"},
            {"EventAbility", "<EventAbility><FaceDetection><isSupport>true</isSupport></FaceDetection></EventAbility>"},
            {"EventAbility:2", "<EventAbility/>"},
        };
        ASSERT_TRUE(CSite::Instance()->AddDevice(device));
        CSite::Instance()->ClearJournal();
    }
    void TearDown() override { CSite::Instance()->Reset(); }
};

TEST_F(EventCapabilitySiteTest, TheQueriesAskTheChannelOfTheLoggedInDevice)
{
    unsigned int word = 99;
    VideoPicAbility picture{std::string()};
    ASSERT_TRUE(VideoPicAbility::GetVideoPicAbility(picture, word, 4, 1, std::string()));
    EXPECT_EQ(word, 0u);
    EXPECT_TRUE(picture.motion.bSupport);

    EventAbility one{std::string()};
    ASSERT_TRUE(EventAbility::GetEventAbility(one, word, 4, 1));
    EXPECT_TRUE(one.faceDetection.bSupport);
    EventAbility two{std::string()};
    ASSERT_TRUE(EventAbility::GetEventAbility(two, word, 4, 2));
    EXPECT_TRUE(two.bValid);
    EXPECT_FALSE(two.faceDetection.bSupport) << "channel 2 has its own document";

    SmartCap smart{std::string()};
    ASSERT_TRUE(SmartCap::GetSmartCapAbility(smart, word, 4, 1));
    EXPECT_FALSE(smart.bValid) << "no document: nothing offered";

    EXPECT_EQ(CSite::Instance()->GetJournal(), (std::vector<simsite::SdkCall>{{"Featrix_VideoPicAbility", {"4", "1"}},
                                                                              {"Featrix_EventAbility", {"4", "1"}},
                                                                              {"Featrix_EventAbility", {"4", "2"}},
                                                                              {"Featrix_SmartCap", {"4", "1"}}}));
}

TEST_F(EventCapabilitySiteTest, AFailedQueryLeavesTheAbilityAsItWas)
{
    const struct
    {
        const char* what;
        int loginID;
        bool scripted;
    } cases[] = {
        {"the device refuses", 4, true},
        {"nobody logged in under the ID", 8, false},
        {"no login", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scripted) {
            CSite::Instance()->ScriptOutcome("Featrix_VideoPicAbility", simsite::Outcome::Failure(7));
            CSite::Instance()->ScriptOutcome("Featrix_AlarmAbility", simsite::Outcome::Failure(7));
        }
        unsigned int word = 0;
        VideoPicAbility picture("<VideoPicAbility><Tamper><isSupport>true</isSupport></Tamper></VideoPicAbility>");
        EXPECT_FALSE(VideoPicAbility::GetVideoPicAbility(picture, word, c.loginID, 1, std::string()));
        EXPECT_NE(word, 0u);
        EXPECT_TRUE(picture.tamper.bSupport) << "kept as it was";
        EXPECT_FALSE(picture.motion.bSupport);

        word = 0;
        AlarmAbility alarm{std::string()};
        EXPECT_FALSE(AlarmAbility::GetAlarmAbility(alarm, word, c.loginID, 1));
        EXPECT_NE(word, 0u);
        EXPECT_FALSE(alarm.bValid);
    }
}

// The shipped demo site: every recorder camera offers motion detection
// with both configuration modes and face detection, but the car park's exit
// barrier, whose channel has a document of its own without faces.
TEST(EventCapabilityDemoSiteTest, TheRecorderCamerasOfferMotionAndAllButOneFaceDetection)
{
    CSite& site = *CSite::Instance();
    site.Reset();
    ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    int recorders = 0;
    for (const simsite::DeviceInfo& listed : site.GetDevices(simsite::DeviceFamily::Marb)) {
        if (listed.model.rfind("NVR", 0) != 0)
            continue;
        ++recorders;
        const int loginID = site.LogInDevice(listed.family, listed.id);
        ASSERT_GE(loginID, 0) << listed.name;
        for (const simsite::ElementInfo& channel : listed.channels) {
            const std::string camera = listed.name + " / " + channel.name;
            unsigned int word = 0;
            VideoPicAbility picture{std::string()};
            ASSERT_TRUE(VideoPicAbility::GetVideoPicAbility(picture, word, loginID, channel.number, std::string()));
            EXPECT_TRUE(picture.motion.bSupport) << camera;
            EXPECT_EQ(picture.motion.vecConfigurationModes, (std::vector<std::string>{"grid", "area"})) << camera;
            EXPECT_TRUE(picture.motion.expert.bSupport) << camera;
            EventAbility events{std::string()};
            ASSERT_TRUE(EventAbility::GetEventAbility(events, word, loginID, channel.number));
            EXPECT_EQ(events.faceDetection.bSupport, camera != "Car Park Recorder / Exit Barrier") << camera;
        }
    }
    EXPECT_EQ(recorders, 4);
    site.Reset();
}

// The two event cameras of the demo site: one offering every camera event
// kind, one offering none.
TEST(EventCapabilityTest, TheExceptionPartListsTheDeviceTypesInOrderLeavingOutWhatIsNoType)
{
    const struct
    {
        const char* what;
        const char* document;
        bool support;
        std::vector<int> types;
    } cases[] = {
        {"none", "<EventAbility/>", false, {}},
        {"in the device's order",
         "<EventAbility><ExceptionAbility><isSupport>true</isSupport>"
         "<ExceptionTypes>14,0,4</ExceptionTypes></ExceptionAbility></EventAbility>",
         true,
         {14, 0, 4}},
        {"words and out-of-range numbers left out",
         "<EventAbility><ExceptionAbility><isSupport>true</isSupport>"
         "<ExceptionTypes>1,hdd,-3,256,31</ExceptionTypes>"
         "</ExceptionAbility></EventAbility>",
         true,
         {1, 31}},
        {"a list without support",
         "<EventAbility><ExceptionAbility><ExceptionTypes>2</ExceptionTypes>"
         "</ExceptionAbility></EventAbility>",
         false,
         {2}},
    };
    for (const auto& c : cases) {
        const Featrix::EventAbility ability(c.document);
        EXPECT_EQ(ability.exception.bSupport, c.support) << c.what;
        EXPECT_EQ(ability.exception.vecTypes, c.types) << c.what;
    }
}

TEST(EventCapabilityDemoSiteTest, OneEventCameraOffersEveryKindAndTheOtherNone)
{
    CSite& site = *CSite::Instance();
    site.Reset();
    ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    const struct
    {
        const char* camera;
        bool offered;
    } cases[] = {{"Showroom Event Camera", true}, {"Corridor Basic Camera", false}};
    for (const auto& c : cases) {
        const std::vector<simsite::DeviceInfo> devices = site.GetDevices(simsite::DeviceFamily::Marb);
        const auto device = std::find_if(devices.begin(), devices.end(),
                                         [&](const simsite::DeviceInfo& listed) { return listed.name == c.camera; });
        ASSERT_NE(device, devices.end()) << c.camera;
        const int loginID = site.LogInDevice(device->family, device->id);
        ASSERT_GE(loginID, 0) << c.camera;
        unsigned int word = 0;
        VideoPicAbility picture{std::string()};
        ASSERT_TRUE(VideoPicAbility::GetVideoPicAbility(picture, word, loginID, 1, std::string()));
        EventAbility events{std::string()};
        ASSERT_TRUE(EventAbility::GetEventAbility(events, word, loginID, 1));
        for (const auto& [kind, supported] : {std::make_pair("motion", picture.motion.bSupport),
                                              std::make_pair("expert motion", picture.motion.expert.bSupport),
                                              std::make_pair("tampering", picture.tamper.bSupport),
                                              std::make_pair("video loss", picture.videoLoss.bSupport),
                                              std::make_pair("defocus", events.defocus.bSupport),
                                              std::make_pair("scene change", events.sceneChange.bSupport)}) {
            EXPECT_EQ(supported, c.offered) << c.camera << ": " << kind;
        }
        if (c.offered) {
            EXPECT_EQ(picture.motion.expert.vecDayNightModes,
                      (std::vector<std::string>{"off", "autoSwitch", "scheduleSwitch"}));
            EXPECT_TRUE(events.sceneChange.sensitivity.bPresent);
            EXPECT_TRUE(events.defocus.sensitivity.bPresent);
        }
    }
    site.Reset();
}

}  // namespace event_capability_test
