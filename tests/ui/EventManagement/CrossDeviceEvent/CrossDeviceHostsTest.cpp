// What the cross-device linkage page reads of a host: whether it offers
// linkage sources and controls a ladder, its door names, and the element a
// rule's source names, over hosts of the simulated site; every copy it takes
// is given back.

#include "ui/EventManagement/CrossDeviceEvent/CrossDeviceHosts.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"

namespace cross_device_hosts_test {

constexpr char kHost[] = "XD-HOST";
constexpr char kLadder[] = "XD-LADDER";
constexpr char kEmptySources[] = "XD-EMPTY-SOURCES";
constexpr char kNoAbility[] = "XD-NO-ABILITY";

class CrossDeviceHostsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::DeviceInfo host;
        host.guid = kHost;
        host.name = "Gate Controller";
        host.doors = {{"", 1, "Gate"}, {"", 3, "Wicket"}};
        host.alarmOutputs = {{"", 1, "Siren"}, {"", 2, "Strobe"}, {"", 3, "Bell"}};
        host.alarmInputs = {{"", 2, "Tamper"}};
        host.zones = {{"", 2, "Yard"}};
        host.cardReaders = {{"", 4, "Gate In"}};
        host.accessLinkage.capacity = 16;
        host.accessLinkage.sourceKeywords = {";", "DoorOpenTimeout"};
        host.category = corvane::Device::AccessControlDevice;
        ASSERT_TRUE(m_site.AddDevice(host));

        simsite::DeviceInfo ladder;
        ladder.guid = kLadder;
        ladder.accessLinkage.sourceKeywords = {"LegalCardPass"};
        ladder.accessLinkage.ladder = true;
        ladder.category = corvane::Device::AccessControlDevice;
        ASSERT_TRUE(m_site.AddDevice(ladder));

        simsite::DeviceInfo emptySources;
        emptySources.guid = kEmptySources;
        emptySources.accessLinkage.capacity = 16;
        emptySources.accessLinkage.sourceKeywords = {";", ";"};
        emptySources.accessLinkage.ladder = true;
        emptySources.category = corvane::Device::AccessControlDevice;
        ASSERT_TRUE(m_site.AddDevice(emptySources));

        simsite::DeviceInfo noAbility;
        noAbility.guid = kNoAbility;
        noAbility.doors = {{"", 1, "Vault"}};
        noAbility.category = corvane::Device::AccessControlDevice;
        ASSERT_TRUE(m_site.AddDevice(noAbility));
    }
    void TearDown() override { EXPECT_EQ(m_manager.GetOutstandingCopyCount(), 0u) << "every copy given back"; }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_manager{m_site};
};

TEST_F(CrossDeviceHostsTest, AHostOffersSourcesOtherThanEmptyEntriesAndNamesItsDoorsByNumber)
{
    const struct
    {
        const char* guid;
        bool sources;
        bool ladder;
        std::map<int, std::string> doors;
    } cases[] = {
        {kHost, true, false, {{1, "Gate"}, {3, "Wicket"}}},
        {kLadder, true, true, {}},
        {kEmptySources, false, true, {}},
        {kNoAbility, false, false, {{1, "Vault"}}},
    };
    for (const auto& c : cases) {
        const ACC::CHostCopy host(m_manager, c.guid);
        ASSERT_TRUE(host) << c.guid;
        EXPECT_EQ(ACC::HasLinkageSources(*host), c.sources) << c.guid;
        EXPECT_EQ(ACC::IsLadderHost(*host), c.ladder) << c.guid;
        EXPECT_EQ(ACC::HostDoorNames(*host), c.doors) << c.guid;
    }
    EXPECT_FALSE(ACC::CHostCopy(m_manager, "GONE"));
    EXPECT_FALSE(ACC::CHostCopy(m_manager, ""));
}

TEST_F(CrossDeviceHostsTest, TheSourceElementFollowsTheKindOfTheRuleAndItsEventSourceNumber)
{
    const struct
    {
        const char* shows;
        int mode;
        int mainType;
        int subType;
        int sourceNo;
        std::optional<std::string> name;
    } cases[] = {
        {"input alarm names the alarm input", 0, 1, 4, 2, "Tamper"},
        {"input alarm recovery names the alarm input", 0, 1, 5, 2, "Tamper"},
        {"another alarm-input event names the zone", 0, 1, 0, 2, "Yard"},
        {"a door event names the door", 0, 2, 0, 3, "Wicket"},
        {"a card-reader event names the reader", 0, 3, 25, 4, "Gate In"},
        {"a card linkage names the reader", 1, -1, 0, 4, "Gate In"},
        {"a device event names no element", 0, 0, 5, 1, std::nullopt},
        {"an element the host lacks gives none", 0, 2, 0, 2, std::nullopt},
        {"a negative number gives none", 0, 3, 25, -4, std::nullopt},
        {"no linkage kind gives none", -1, 3, 25, 4, std::nullopt},
    };
    const ACC::CHostCopy host(m_manager, kHost);
    ASSERT_TRUE(host);
    for (const auto& c : cases) {
        CORVANE::CrossDeviceLinkCfgSourceStruct source;
        source.IdSourceHost = kHost;
        source.iProMode = c.mode;
        source.iMainType = c.mainType;
        source.iSubType = c.subType;
        source.iEventSourceID = c.sourceNo;
        EXPECT_EQ(ACC::SourceElementName(*host, source), c.name) << c.shows;
    }
}

}  // namespace cross_device_hosts_test
