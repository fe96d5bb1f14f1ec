#include "DevicePlugins/SiteOrganizationManager.h"

#include <gtest/gtest.h>

#include "SimulatedSite/Site.h"

namespace site_organization_manager_test {

class SiteOrganizationManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::DeviceInfo station;
        station.guid = "station-1";
        station.name = "Building 1 Door Station";
        station.id = 21;
        station.organization = {{"", 101, "Flat 1-101"}, {"", 102, "Flat 1-102"}};
        ASSERT_TRUE(m_site.AddDevice(station));
        simsite::DeviceInfo recorder;
        recorder.guid = "recorder-1";
        recorder.name = "Recorder";
        recorder.id = 22;
        ASSERT_TRUE(m_site.AddDevice(recorder));
    }

    simsite::CSite m_site;
    DevicePlugins::CSiteOrganizationManager m_manager{m_site};
};

TEST_F(SiteOrganizationManagerTest, AStationsNodeHoldsItsEntries)
{
    corvane::OrganizationRecord record;
    ASSERT_TRUE(m_manager.GetOrganizationByDevice(record, 21, 1));
    const auto node = m_manager.GetNode(record.NodeID);
    ASSERT_TRUE(node);
    const struct
    {
        int entryNo;
        bool found;
        const char* name;
    } cases[] = {{101, true, "Flat 1-101"}, {102, true, "Flat 1-102"}, {103, false, ""}, {0, false, ""}};
    for (const auto& c : cases) {
        corvane::OrganizationEntry entry;
        EXPECT_EQ(node->GetEntry(c.entryNo, entry), c.found) << c.entryNo;
        EXPECT_EQ(entry.Name, c.name) << c.entryNo;
    }
}

TEST_F(SiteOrganizationManagerTest, DevicesWithoutEntriesBelongToNone)
{
    corvane::OrganizationRecord record;
    EXPECT_FALSE(m_manager.GetOrganizationByDevice(record, 22, 1)) << "a device without entries";
    EXPECT_FALSE(m_manager.GetOrganizationByDevice(record, 99, 1)) << "an unknown device";
    EXPECT_FALSE(m_manager.GetOrganizationByDevice(record, 0xFFFFFFFF, 1)) << "an ID beyond the site's";
    EXPECT_EQ(record.NodeID, -1);
    EXPECT_FALSE(m_manager.GetNode(22));
    EXPECT_FALSE(m_manager.GetNode(-1));
}

}  // namespace site_organization_manager_test
