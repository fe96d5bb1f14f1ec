#include "DevicePlugins/FerrantDeviceManager.h"

#include "DevicePlugins/SiteCall.h"
#include "TestSite.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/IAbstractRegion.h"

#include <gtest/gtest.h>

#include <vector>

namespace ferrant_device_manager_test {

using namespace DevicePlugins::test;
using DevicePlugins::CFerrantDeviceManager;

TEST(FerrantDeviceManagerTest, APanelsZonesAreHandedOutAsRegions)
{
    simsite::CSite site;
    BuildTestSite(site);
    CFerrantDeviceManager manager(site);
    EXPECT_EQ(manager.GetManagerType(), corvane::DeviceManager::FerrantDevice);

    corvane::AbstractDeviceStruct panel;
    ASSERT_TRUE(manager.GetAbstractDeviceStructByDeviceID(panel, kPanelID));
    EXPECT_EQ(panel.DeviceName, "Warehouse Panel");
    EXPECT_EQ(panel.DeviceCategory, corvane::Device::IntrusionAlarmPanel);
    EXPECT_FALSE(manager.GetAbstractDeviceStructByDeviceID(panel, kThirdPartyID));

    corvane::AbstractRegionStruct zone;
    ASSERT_TRUE(manager.GetAbstractZoneStruct(zone, 3));
    EXPECT_EQ(zone.RegionName, "Office");
    EXPECT_FALSE(manager.GetAbstractZoneStruct(zone, 4));

    std::vector<corvane::IAbstractRegion*> zones;
    ASSERT_TRUE(manager.CreateAbstractZoneCopys(zones, kPanelID));
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[1]->GetRegionName(), "Door");
    EXPECT_EQ(zones[1]->GetRegionNo(), 2);
    EXPECT_EQ(zones[1]->GetDeviceID(), static_cast<int>(kPanelID));
    const int zoneID = site.FindDeviceByID(simsite::DeviceFamily::AlarmPanel, kPanelID)->zones[1].id;
    EXPECT_EQ(zones[1]->ToAbstractStruct().RegionGUID, std::to_string(zoneID)) << "a panel's zone is named by its ID";
    corvane::IAbstractRegion* found = manager.FindRegionByID(zoneID);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetRegionName(), "Door");
    EXPECT_TRUE(manager.DestroyAbstractRegionCopy(found));
    EXPECT_EQ(manager.FindRegionByID(-1), nullptr);

    site.ScriptOutcome("FerrantDevicePlugin.CreateAbstractZoneCopys", simsite::Outcome::Failure(5));
    std::vector<corvane::IAbstractRegion*> none;
    EXPECT_FALSE(manager.CreateAbstractZoneCopys(none, kPanelID));
    EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, 5}));
    EXPECT_FALSE(manager.CreateAbstractZoneCopys(none, 18));
    EXPECT_TRUE(none.empty());

    for (corvane::IAbstractRegion* copy : zones)
        EXPECT_TRUE(manager.DestroyAbstractRegionCopy(copy));
    EXPECT_FALSE(manager.DestroyAbstractRegionCopy(zones[0]));
    EXPECT_EQ(manager.GetHandedOutCopyCount(), 4u) << "three listed, one found";
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

}  // namespace ferrant_device_manager_test
