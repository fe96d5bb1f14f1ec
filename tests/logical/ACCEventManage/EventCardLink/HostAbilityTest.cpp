#include "logical/ACCEventManage/EventCardLink/HostAbility.h"

#include "logical/PublicInterface/ACSLinkageAbilityStruct.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host_ability_test {

// A host that reports whatever the test gives it.
class CReportingHost : public corvane::IAbstractMarbDevice
{
public:
    std::string GetPluginID() const override { return "HostAbilityTest"; }
    std::string GetDeviceGUID() const override { return "HOST-1"; }
    bool Logout() override { return true; }
    void RefreshOnlineState() override {}
    bool GetCardReaderStructByNo(corvane::AbstractACSCardReaderStruct&, unsigned int) const override { return false; }
    bool GetDoorStructByNo(corvane::AbstractACSDoorStruct&, unsigned int) const override { return false; }
    bool GetAlarmInputStructByNo(corvane::AbstractAlarmInputStruct&, unsigned int) const override { return false; }
    bool GetRegionStructByNo(corvane::AbstractRegionStruct&, unsigned int) const override { return false; }
    bool GetACSLinkageAbility(corvane::ACSLinkageAbilityStruct& ability) const override
    {
        ability = reported;
        return reports;
    }
    bool GetDoorStructs(std::vector<corvane::AbstractACSDoorStruct>& list) const override
    {
        list = doors;
        return true;
    }
    unsigned int GetAlarmOutputCount() const override { return outputs; }

    bool reports = true;
    corvane::ACSLinkageAbilityStruct reported;
    std::vector<corvane::AbstractACSDoorStruct> doors;
    unsigned int outputs = 0;
};

corvane::AbstractACSDoorStruct Door(unsigned int number, const std::string& name)
{
    corvane::AbstractACSDoorStruct door;
    door.DoorNo = number;
    door.DoorName = name;
    return door;
}

TEST(HostAbilityTest, WhatAHostReportsIsKeptWithinItsBoundsAndTheCutIsLogged)
{
    struct Case
    {
        const char* name;
        int capacity;
        std::size_t keywords;
        std::size_t keywordLength;
        int keptCapacity;
        std::size_t keptKeywords;
        bool logged;
    };
    const Case cases[] = {
        {"within bounds", 512, 3, 8, 512, 3, false},
        {"capacity over the bound", 1000000, 1, 8, ACC::kMaxHostLinkages, 1, true},
        {"negative capacity", -5, 1, 8, 0, 1, true},
        {"too many keywords", 16, ACC::kMaxAbilityKeywords + 40, 8, 16, ACC::kMaxAbilityKeywords, true},
        {"keywords too long to be any", 16, 4, ACC::kMaxAbilityKeywordLength + 1, 16, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CReportingHost host;
        host.reported.MaxLinkageCount = c.capacity;
        host.reported.SourceAbility.assign(c.keywords, std::string(c.keywordLength, 'k'));
        host.reported.AudioIdMin = 1;
        host.reported.AudioIdMax = 32;
        corvane::test::LogCapture log;
        corvane::ACSLinkageAbilityStruct ability;
        ASSERT_TRUE(ACC::ReadHostAbility(host, ability));
        EXPECT_EQ(ability.MaxLinkageCount, c.keptCapacity);
        EXPECT_EQ(ability.SourceAbility.size(), c.keptKeywords);
        EXPECT_EQ(ability.AudioIdMax, 32);
        EXPECT_EQ(log.Contains("Host HOST-1 reports"), c.logged) << log.Text();
    }
}

TEST(HostAbilityTest, AHostReportingNoCapabilityLeavesTheRecordDefault)
{
    CReportingHost host;
    host.reports = false;
    host.reported.MaxLinkageCount = 9;
    corvane::ACSLinkageAbilityStruct ability;
    EXPECT_FALSE(ACC::ReadHostAbility(host, ability));
    EXPECT_EQ(ability.MaxLinkageCount, 0);
}

TEST(HostAbilityTest, ElementListsKeepTheDevicesOrderUpToTheirBound)
{
    CReportingHost host;
    host.doors = {Door(3, "Gate"), Door(1, "Hall")};
    const std::vector<ACC::HostElement> doors = ACC::ReadHostElements(host, ACC::HostElementKind::Door);
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[0].number, 3);
    EXPECT_EQ(doors[0].name, "Gate");
    EXPECT_TRUE(ACC::ReadHostElements(host, ACC::HostElementKind::CardReader).empty())
        << "a kind the device does not list";

    host.doors.assign(ACC::kMaxHostElements + 1, Door(1, "Door"));
    host.outputs = 100000;
    EXPECT_EQ(ACC::ReadHostElements(host, ACC::HostElementKind::Door).size(), ACC::kMaxHostElements);
    EXPECT_EQ(ACC::ReadHostAlarmOutputCount(host), static_cast<int>(ACC::kMaxHostElements));
}

TEST(HostAbilityTest, OnlyTheSemicolonEntriesAreDropped)
{
    EXPECT_EQ(ACC::WithoutEmptyKeywords({";", "DoorOpenTimeout", " ;", ";", "LegalCardPass"}),
              (std::vector<std::string>{"DoorOpenTimeout", " ;", "LegalCardPass"}));
}

}  // namespace host_ability_test
