#include "Featrix/AlarmHostAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Featrix/PlaybackCapability.h"
#include "SimulatedSite/Site.h"

namespace alarm_host_ability_test {

using simsite::CSite;
using simsite::DeviceInfo;

constexpr int kLogin = 14;

class AlarmHostAbilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, DeviceInfo{"GUID-AH", "Alarm Host", "10.0.0.24", 8000, 101}));
    }
    void TearDown() override { CSite::Instance()->Reset(); }
};

TEST_F(AlarmHostAbilityTest, TheHostsZoneTypesAndReservedZonesAreReadAsGiven)
{
    struct Case
    {
        const char* what;
        const char* document;
        bool ready;
        bool zoneTypes;
        std::vector<std::string> types;
        std::vector<std::string> helpCall;
        std::vector<std::string> consult;
    };
    const Case cases[] = {
        {"no document", "", false, false, {}, {}, {}},
        {"a malformed document", "<AlarmHostAbility><zoneType>", false, false, {}, {}, {}},
        {"a host without zone types", "<AlarmHostAbility/>", true, false, {}, {}, {}},
        {"an empty zone-type list", "<AlarmHostAbility><zoneType></zoneType></AlarmHostAbility>", true, true, {}, {},
         {}},
        {"types in the host's order and both reserved zones",
         "<AlarmHostAbility><zoneType>delayZone,instantZone,,disable</zoneType>"
         "<helpCallZone>4</helpCallZone><consultZone>5</consultZone></AlarmHostAbility>",
         true,
         true,
         {"delayZone", "instantZone", "disable"},
         {"4"},
         {"5"}},
        {"entries that are no single number stay as given",
         "<AlarmHostAbility><helpCallZone>x</helpCallZone><consultZone>1,2</consultZone></AlarmHostAbility>",
         true,
         false,
         {},
         {"x"},
         {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "AlarmHostAbility", c.document));
        Featrix::AlarmHostAbility ability;
        Featrix::CapabilityError error;
        ASSERT_TRUE(Featrix::AlarmHostAbility::GetAlarmHostAbility(ability, error, kLogin));
        EXPECT_EQ(ability.bReady, c.ready);
        EXPECT_EQ(ability.bZoneTypes, c.zoneTypes);
        EXPECT_EQ(ability.vecZoneTypes, c.types);
        EXPECT_EQ(ability.vecHelpCallZones, c.helpCall);
        EXPECT_EQ(ability.vecConsultZones, c.consult);
    }
}

TEST_F(AlarmHostAbilityTest, AnOverlongZoneTypeListIsCut)
{
    std::string list;
    for (std::size_t i = 0; i < Featrix::AlarmHostAbility::kMaxZoneTypes + 5; ++i)
        list += "instantZone,";
    const Featrix::AlarmHostAbility ability =
        Featrix::AlarmHostAbility::FromDocument("<AlarmHostAbility><zoneType>" + list + "</zoneType></AlarmHostAbility>");
    EXPECT_EQ(ability.vecZoneTypes.size(), Featrix::AlarmHostAbility::kMaxZoneTypes);
}

TEST_F(AlarmHostAbilityTest, AHostThatGivesNoAbilityFails)
{
    Featrix::AlarmHostAbility ability("<AlarmHostAbility/>");
    Featrix::CapabilityError error;
    EXPECT_FALSE(Featrix::AlarmHostAbility::GetAlarmHostAbility(ability, error, kLogin + 1));
    EXPECT_NE(error.iCode, 0);
}

TEST_F(AlarmHostAbilityTest, TheSirenRangeIsReadLikeTheOutputRanges)
{
    struct Case
    {
        const char* what;
        const char* document;
        bool present;
        int first;
        int last;
    };
    const Case cases[] = {
        {"no siren element", "<BasicCapability/>", false, 0, 0},
        {"a range", "<BasicCapability><Siren><first>1</first><last>2</last></Siren></BasicCapability>", true, 1, 2},
        {"first after last", "<BasicCapability><Siren><first>3</first><last>2</last></Siren></BasicCapability>",
         false, 0, 0},
        {"no numbers", "<BasicCapability><Siren><first>a</first></Siren></BasicCapability>", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Featrix::BasicCapability basic(c.document);
        EXPECT_EQ(basic.sirens.bPresent, c.present);
        EXPECT_EQ(basic.sirens.iFirst, c.first);
        EXPECT_EQ(basic.sirens.iLast, c.last);
    }
}

}  // namespace alarm_host_ability_test
