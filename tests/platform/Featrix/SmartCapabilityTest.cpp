#include "Featrix/SmartCapability.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Featrix/PlaybackCapability.h"
#include "SimulatedSite/Site.h"

namespace smart_capability_test {

using Featrix::EventAbility;
using Featrix::PTZAbility;
using Featrix::RegionCapability;
using Featrix::ScheduleCap;
using simsite::CSite;

void ExpectRange(const Featrix::AbilityRange& range, bool present, int minimum, int maximum)
{
    EXPECT_EQ(range.bPresent, present);
    EXPECT_EQ(range.iMin, minimum);
    EXPECT_EQ(range.iMax, maximum);
}

void ExpectBounds(const Featrix::AbilityBounds& bounds, int minimum, int maximum)
{
    EXPECT_EQ(bounds.iMin, minimum);
    EXPECT_EQ(bounds.iMax, maximum);
}

// Each region kind built from a document, and the second range's element.
struct RegionKind
{
    const char* root;
    const char* secondRange;
    std::function<RegionCapability(const std::string&)> make;
};

template <class Cap>
RegionKind Kind(const char* root, const char* secondRange)
{
    return {root, secondRange, [](const std::string& text) -> RegionCapability { return Cap(text); }};
}

std::vector<RegionKind> RegionKinds()
{
    return {Kind<Featrix::RegionEntranceCap>("RegionEntranceCap", "Duration"),
            Kind<Featrix::RegionExitingCap>("RegionExitingCap", "Duration"),
            Kind<Featrix::RegionGroupCap>("RegionGroupCap", "Rate"),
            Kind<Featrix::RegionBaggageCap>("RegionBaggageCap", "Duration"),
            Kind<Featrix::RegionLoiteringCap>("RegionLoiteringCap", "Duration"),
            Kind<Featrix::RegionRapidCap>("RegionRapidCap", "Duration"),
            Kind<Featrix::RegionParkingCap>("RegionParkingCap", "Duration"),
            Kind<Featrix::RegionUnBaggageCap>("RegionUnBaggageCap", "Duration")};
}

std::string Region(const std::string& root, const std::string& body)
{
    return "<" + root + ">" + body + "</" + root + ">";
}

TEST(SmartCapabilityTest, EachRegionKindReadsItsOwnRootAndMembers)
{
    for (const RegionKind& kind : RegionKinds()) {
        SCOPED_TRACE(kind.root);
        const std::string second = kind.secondRange;
        const RegionCapability read = kind.make(
            Region(kind.root, "<isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max></Sensitivity><" +
                                  second + "><min>5</min><max>95</max></" + second +
                                  "><maxRegionNum>4</maxRegionNum><isSupportPTZ>true</isSupportPTZ>"));
        EXPECT_TRUE(read.bValid);
        EXPECT_TRUE(read.bSupport);
        ExpectRange(read.sensitivity, true, 1, 100);
        ExpectRange(read.threshold, true, 5, 95);
        EXPECT_EQ(read.iRegionCount, 4);
        EXPECT_TRUE(read.bPtzControl);

        const RegionCapability otherRoot = kind.make("<SmartCap><isSupport>true</isSupport></SmartCap>");
        EXPECT_FALSE(otherRoot.bValid) << "another kind's document is refused";
        EXPECT_FALSE(otherRoot.bSupport);
        const RegionCapability fresh = kind.make(std::string());
        EXPECT_FALSE(fresh.bValid);
        EXPECT_FALSE(fresh.bSupport);
        EXPECT_EQ(fresh.iRegionCount, 0);
        EXPECT_FALSE(fresh.bPtzControl);
        ExpectRange(fresh.threshold, false, 0, 0);
    }
}

TEST(SmartCapabilityTest, RegionCountsAreBoundByTheEightRegionSlots)
{
    const struct
    {
        const char* count;
        int expected;
    } cases[] = {{"0", 0}, {"8", 8}, {"9", 8}, {"2147483647", 8}, {"-1", 0}, {"four", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const Featrix::RegionParkingCap parking(
            Region("RegionParkingCap", std::string("<maxRegionNum>") + c.count + "</maxRegionNum>"));
        EXPECT_TRUE(parking.bValid);
        EXPECT_EQ(parking.iRegionCount, c.expected);
    }
}

TEST(SmartCapabilityTest, BrokenRangesAreLeftOut)
{
    const char* broken[] = {"<min>9</min><max>1</max>", "<min>1</min>", "<min>a</min><max>5</max>", ""};
    for (const char* body : broken) {
        SCOPED_TRACE(body);
        const Featrix::RegionGroupCap group(Region("RegionGroupCap", std::string("<isSupport>true</isSupport><Rate>") +
                                                                         body + "</Rate><Sensitivity>" + body +
                                                                         "</Sensitivity>"));
        EXPECT_TRUE(group.bSupport);
        ExpectRange(group.threshold, false, 0, 0);
        ExpectRange(group.sensitivity, false, 0, 0);
    }
}

TEST(SmartCapabilityTest, ScheduleSegmentsAreStatedOnlyWithinZeroToEight)
{
    const struct
    {
        const char* document;
        bool stated;
        int segments;
    } cases[] = {
        {"<ScheduleCap><maxSegmentsPerDay>4</maxSegmentsPerDay></ScheduleCap>", true, 4},
        {"<ScheduleCap><maxSegmentsPerDay>0</maxSegmentsPerDay></ScheduleCap>", true, 0},
        {"<ScheduleCap><maxSegmentsPerDay>8</maxSegmentsPerDay></ScheduleCap>", true, 8},
        {"<ScheduleCap><maxSegmentsPerDay>9</maxSegmentsPerDay></ScheduleCap>", false, 8},
        {"<ScheduleCap><maxSegmentsPerDay>-1</maxSegmentsPerDay></ScheduleCap>", false, 8},
        {"<ScheduleCap><maxSegmentsPerDay>x</maxSegmentsPerDay></ScheduleCap>", false, 8},
        {"<ScheduleCap/>", false, 8},
        {"", false, 8},
        {"<ScheduleCap><maxSegmentsPerDay>4", false, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const ScheduleCap schedule{std::string(c.document)};
        EXPECT_EQ(schedule.bSegments, c.stated);
        EXPECT_EQ(schedule.iMaxSegmentsPerDay, c.segments);
    }
}

TEST(SmartCapabilityTest, ThePtzLockListMatchesKeywordsExactly)
{
    const PTZAbility ptz(
        "<PTZAbility><isSupport>true</isSupport><PTZLock><isSupport>true</isSupport>"
        "<eventTypes>regionEntrance,,fieldDetection</eventTypes></PTZLock></PTZAbility>");
    EXPECT_TRUE(ptz.bValid);
    EXPECT_TRUE(ptz.bPtz);
    EXPECT_TRUE(ptz.bLock);
    EXPECT_EQ(ptz.vecLockEvents, (std::vector<std::string>{"regionEntrance", "fieldDetection"}));
    const struct
    {
        const char* keyword;
        bool listed;
    } cases[] = {{"regionEntrance", true},   {"fieldDetection", true}, {"RegionEntrance", false},
                 {"regionEntrance2", false}, {"region", false},        {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ptz.ListsLockEvent(c.keyword), c.listed) << c.keyword;

    const PTZAbility withoutLock("<PTZAbility><isSupport>true</isSupport></PTZAbility>");
    EXPECT_FALSE(withoutLock.bLock);
    EXPECT_TRUE(withoutLock.vecLockEvents.empty());
}

TEST(SmartCapabilityTest, LineCrossingGivesLinesRulesRangesAndDrawModes)
{
    const EventAbility event(
        "<EventAbility><TraversePlane><isSupport>true</isSupport><isSupportDualVCA>true</isSupportDualVCA>"
        "<maxLineNum>12</maxLineNum><isSupportPTZ>true</isSupportPTZ><maxRuleNum>3</maxRuleNum>"
        "<maxSegmentsPerDay>0</maxSegmentsPerDay>"
        "<SensitivityList><Sensitivity><min>1</min><max>100</max></Sensitivity>"
        "<Sensitivity><min>7</min><max>2</max></Sensitivity><Sensitivity><min>0</min><max>5</max></Sensitivity>"
        "</SensitivityList><DrawModes>vectorMode,slopeMode</DrawModes></TraversePlane></EventAbility>");
    const Featrix::LineCrossingCapability& line = event.lineCrossing;
    EXPECT_TRUE(event.traversePlane.bSupport);
    EXPECT_EQ(event.traversePlane.iMaxSegmentsPerDay, 0);
    EXPECT_TRUE(line.bDualVCA);
    EXPECT_EQ(line.iLineCount, 8) << "the record holds eight lines";
    EXPECT_TRUE(line.bPerRule);
    EXPECT_EQ(line.iRuleCount, 3);
    ASSERT_EQ(line.vecSensitivityRanges.size(), 2u) << "the reversed range is left out";
    ExpectBounds(line.vecSensitivityRanges[0], 1, 100);
    ExpectBounds(line.vecSensitivityRanges[1], 0, 5);
    EXPECT_TRUE(line.bDrawModes);
    EXPECT_EQ(line.vecDrawModes, (std::vector<std::string>{"vectorMode", "slopeMode"}));

    const EventAbility none{std::string()};
    EXPECT_EQ(none.lineCrossing.iLineCount, 0);
    EXPECT_TRUE(none.lineCrossing.vecSensitivityRanges.empty());
    EXPECT_FALSE(none.lineCrossing.bDrawModes);
}

TEST(SmartCapabilityTest, IntrusionKeepsOnlyCompleteRangeItems)
{
    const EventAbility event(
        "<EventAbility><FieldDetection><isSupport>true</isSupport><isSupportDualVCA>true</isSupportDualVCA>"
        "<maxRegionNum>4</maxRegionNum><isSupportPTZ>true</isSupportPTZ><maxRuleNum>-2</maxRuleNum>"
        "<RangeList>"
        "<Range><Duration><min>1</min><max>10</max></Duration><Sensitivity><min>2</min><max>3</max></Sensitivity>"
        "</Range>"
        "<Range><Duration><min>0</min><max>10</max></Duration><Sensitivity><min>1</min><max>100</max></Sensitivity>"
        "<Percentage><min>1</min><max>99</max></Percentage></Range>"
        "</RangeList></FieldDetection></EventAbility>");
    const Featrix::IntrusionCapability& intrusion = event.intrusion;
    EXPECT_TRUE(event.fieldDetection.bSupport);
    EXPECT_TRUE(intrusion.bDualVCA);
    EXPECT_EQ(intrusion.iRegionCount, 4);
    EXPECT_TRUE(intrusion.bPtzRegion);
    EXPECT_EQ(intrusion.iPtzRegionCount, 0);
    ASSERT_EQ(intrusion.vecRanges.size(), 1u) << "the item without a percentage is left out";
    ExpectBounds(intrusion.vecRanges[0].duration, 0, 10);
    ExpectBounds(intrusion.vecRanges[0].sensitivity, 1, 100);
    ExpectBounds(intrusion.vecRanges[0].percentage, 1, 99);
}

TEST(SmartCapabilityTest, AlarmInputsScheduleAndTheRebootIndicator)
{
    const EventAbility event(
        "<EventAbility><AlarmIn><isSupportSchedule>true</isSupportSchedule>"
        "<maxSegmentsPerDay>0</maxSegmentsPerDay></AlarmIn></EventAbility>");
    EXPECT_TRUE(event.alarmIn.bSchedule);
    EXPECT_EQ(event.alarmIn.iMaxSegmentsPerDay, 0);
    const EventAbility none{std::string()};
    EXPECT_FALSE(none.alarmIn.bSchedule);
    EXPECT_EQ(none.alarmIn.iMaxSegmentsPerDay, 8);

    const struct
    {
        const char* indicator;
        int value;
        bool reboot;
    } cases[] = {{"0", 0, false}, {"1", 1, true}, {"2", 2, true}, {"3", 3, false}, {"yes", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indicator);
        const Featrix::BasicCapability basic(std::string("<BasicCapability><alarmStatusReboot>") + c.indicator +
                                             "</alarmStatusReboot></BasicCapability>");
        EXPECT_EQ(basic.iAlarmStatusReboot, c.value);
        EXPECT_EQ(basic.AlarmStatusNeedsReboot(), c.reboot);
    }
    EXPECT_FALSE(Featrix::BasicCapability(std::string()).AlarmStatusNeedsReboot());
}

// A smart camera logged in under 6: channel 1 answers region entrance and
// the schedule of type 3584, channel 2 its own region entrance document.
class SmartCapabilitySiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::DeviceInfo device;
        device.guid = "IPC-6";
        device.name = "Smart camera";
        device.loginID = 6;
        device.channels = {{"", 1, "One"}, {"", 2, "Two"}};
        device.capabilities = {
            {"RegionEntranceCap",
             Region("RegionEntranceCap", "<isSupport>true</isSupport><maxRegionNum>4</maxRegionNum>")},
            {"RegionEntranceCap:2", "<RegionEntranceCap/>"},
            {"ScheduleCap_3584", "<ScheduleCap><maxSegmentsPerDay>4</maxSegmentsPerDay></ScheduleCap>"},
            {"PTZAbility",
             "<PTZAbility><isSupport>true</isSupport><PTZLock><isSupport>true</isSupport>"
             "<eventTypes>regionEntrance</eventTypes></PTZLock></PTZAbility>"},
            {"EventTriggerCap", "<EventTriggerCap/>"},
        };
        ASSERT_TRUE(CSite::Instance()->AddDevice(device));
        CSite::Instance()->ClearJournal();
    }
    void TearDown() override { CSite::Instance()->Reset(); }
};

TEST_F(SmartCapabilitySiteTest, TheQueriesAskTheChannelAndTheScheduleType)
{
    unsigned int word = 77;
    PTZAbility ptz{std::string()};
    ASSERT_TRUE(PTZAbility::GetPTZAbility(ptz, word, 6, 1));
    EXPECT_EQ(word, 0u);
    EXPECT_TRUE(ptz.ListsLockEvent("regionEntrance"));

    Featrix::EventTriggerCap trigger{std::string()};
    ASSERT_TRUE(Featrix::EventTriggerCap::GetEventTriggerCapAbility(trigger, word, 6, 1));
    EXPECT_TRUE(trigger.bValid);

    ScheduleCap entrance{std::string()};
    ASSERT_TRUE(ScheduleCap::GetScheduleCapAbility(entrance, 3584, word, 6, 1));
    EXPECT_TRUE(entrance.bSegments);
    EXPECT_EQ(entrance.iMaxSegmentsPerDay, 4);
    ScheduleCap exiting{std::string()};
    ASSERT_TRUE(ScheduleCap::GetScheduleCapAbility(exiting, 3585, word, 6, 1));
    EXPECT_FALSE(exiting.bSegments) << "type 3585 has no document";
    EXPECT_EQ(exiting.iMaxSegmentsPerDay, 8);

    Featrix::RegionEntranceCap one{std::string()};
    ASSERT_TRUE(Featrix::RegionEntranceCap::GetRegionEntranceAbility(one, word, 6, 1));
    EXPECT_TRUE(one.bSupport);
    EXPECT_EQ(one.iRegionCount, 4);
    Featrix::RegionEntranceCap two{std::string()};
    ASSERT_TRUE(Featrix::RegionEntranceCap::GetRegionEntranceAbility(two, word, 6, 2));
    EXPECT_TRUE(two.bValid);
    EXPECT_FALSE(two.bSupport) << "channel 2 has its own document";

    EXPECT_EQ(CSite::Instance()->GetJournal(),
              (std::vector<simsite::SdkCall>{{"Featrix_PTZAbility", {"6", "1"}},
                                             {"Featrix_EventTriggerCap", {"6", "1"}},
                                             {"Featrix_ScheduleCap_3584", {"6", "1"}},
                                             {"Featrix_ScheduleCap_3585", {"6", "1"}},
                                             {"Featrix_RegionEntranceCap", {"6", "1"}},
                                             {"Featrix_RegionEntranceCap", {"6", "2"}}}));
}

TEST_F(SmartCapabilitySiteTest, AFailedQueryLeavesTheAbilityAsItWas)
{
    const struct
    {
        const char* what;
        int loginID;
        bool scripted;
    } cases[] = {
        {"the device refuses", 6, true},
        {"nobody logged in under the ID", 9, false},
        {"no login", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.scripted) {
            for (const char* call : {"Featrix_PTZAbility", "Featrix_ScheduleCap_3584", "Featrix_RegionEntranceCap"})
                CSite::Instance()->ScriptOutcome(call, simsite::Outcome::Failure(7));
        }
        unsigned int word = 0;
        PTZAbility ptz("<PTZAbility><isSupport>true</isSupport></PTZAbility>");
        EXPECT_FALSE(PTZAbility::GetPTZAbility(ptz, word, c.loginID, 1));
        EXPECT_NE(word, 0u);
        EXPECT_TRUE(ptz.bPtz) << "kept as it was";
        EXPECT_FALSE(ptz.bLock);

        ScheduleCap schedule{std::string()};
        EXPECT_FALSE(ScheduleCap::GetScheduleCapAbility(schedule, 3584, word, c.loginID, 1));
        EXPECT_FALSE(schedule.bSegments);
        EXPECT_EQ(schedule.iMaxSegmentsPerDay, 8);

        Featrix::RegionEntranceCap region{std::string()};
        EXPECT_FALSE(Featrix::RegionEntranceCap::GetRegionEntranceAbility(region, word, c.loginID, 1));
        EXPECT_FALSE(region.bSupport);
        EXPECT_EQ(region.iRegionCount, 0);
    }
}

}  // namespace smart_capability_test
