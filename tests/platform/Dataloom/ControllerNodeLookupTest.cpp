#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/IGroupManager.h"

namespace controller_node_lookup_test {

using corvane::CameraStruct;
using corvane::RegionStruct;
using corvane::Device::AlarmHost;
using corvane::Device::DecodeDevice;
using corvane::Device::EncodeDevice;
using DevicePlugins::CMarbDeviceManager;

// Groups of camera and zone records. The controller only passes the copies
// on, so each copy is a distinct address standing for its node; the copies
// given back are counted.
class CRecordGroups : public corvane::IGroupManager
{
public:
    struct Group
    {
        std::uint32_t id;
        std::vector<CameraStruct> cameras;
        std::vector<RegionStruct> regions;
    };

    explicit CRecordGroups(std::vector<Group> groups) : m_groups(std::move(groups)) {}

    corvane::ICamera* CameraStandIn(std::uint32_t cameraID) const
    {
        return reinterpret_cast<corvane::ICamera*>(&m_standIns[cameraID]);
    }
    corvane::IRegion* RegionStandIn(std::uint32_t regionID) const
    {
        return reinterpret_cast<corvane::IRegion*>(&m_standIns[regionID]);
    }

    bool GetAllGroupStructs(std::vector<corvane::GroupStruct>& groups) const override
    {
        for (const Group& group : m_groups)
            groups.push_back({group.id, "Group " + std::to_string(group.id), false});
        return true;
    }
    bool GetCameraStructsByGroupID(std::vector<CameraStruct>& cameras, std::uint32_t groupID) const override
    {
        const Group* group = Find(groupID);
        if (group)
            cameras = group->cameras;
        return group != nullptr;
    }
    bool GetRegionStructsByGroupID(std::vector<RegionStruct>& regions, std::uint32_t groupID) const override
    {
        const Group* group = Find(groupID);
        if (group)
            regions = group->regions;
        return group != nullptr;
    }
    corvane::ICamera* CreateCameraCopy(std::uint32_t cameraID) const override { return CameraStandIn(cameraID); }
    bool DestroyCameraCopy(corvane::ICamera* camera) const override
    {
        m_givenBack.push_back(camera);
        return true;
    }
    corvane::IRegion* CreateRegionCopy(std::uint32_t regionID) const override { return RegionStandIn(regionID); }
    bool DestroyRegionCopy(corvane::IRegion* region) const override
    {
        m_givenBack.push_back(region);
        return true;
    }

    // What the look-ups do not use.
    bool GetGroupStructByID(corvane::GroupStruct&, std::uint32_t) const override { return false; }
    corvane::IGroup* CreateGroupCopy(std::uint32_t) const override { return nullptr; }
    bool CreataAllGroupCopys(std::vector<corvane::IGroup*>&) const override { return false; }
    bool DestroyGroupCopy(corvane::IGroup*) const override { return false; }
    void DeleteAllLogicalResourcesByDevice(corvane::Device::DeviceCategory, std::uint32_t) const override {}
    void DeleteAllLogicalResourcesByDevice(const std::string&) const override {}
    bool GetCameraStructByID(CameraStruct&, std::uint32_t) const override { return false; }
    bool CreateAllCameraCopys(std::vector<corvane::ICamera*>&, std::uint32_t) const override { return false; }
    bool GetAlarmInputStructsByGroupID(std::vector<corvane::AlarmInputStruct>&, std::uint32_t, bool) const override
    {
        return false;
    }
    bool GetAlarmInputStructByID(corvane::AlarmInputStruct&, std::uint32_t) const override { return false; }
    corvane::IAlarmInput* CreateAlarmInputCopy(std::uint32_t) const override { return nullptr; }
    bool CreateAllAlarmInputCopys(std::vector<corvane::IAlarmInput*>&, std::uint32_t, bool) const override
    {
        return false;
    }
    bool DestroyAlarmInputCopy(corvane::IAlarmInput*) const override { return false; }
    bool GetRegionStructByRegionID(RegionStruct&, std::uint32_t) const override { return false; }
    bool CreateAllRegionCopys(std::vector<corvane::IRegion*>&, std::uint32_t) const override { return false; }
    bool GetDoorStructsByGroupID(std::vector<corvane::DoorStruct>&, std::uint32_t) const override { return false; }
    bool GetDoorStructByDoorID(corvane::DoorStruct&, std::uint32_t) const override { return false; }
    corvane::IDoor* CreateDoorCopy(std::uint32_t) const override { return nullptr; }
    bool CreateAllDoorCopys(std::vector<corvane::IDoor*>&, std::uint32_t) const override { return false; }
    bool DestroyDoorCopy(corvane::IDoor*) const override { return false; }
    bool GetChannelControllerStructsByGroupID(std::vector<corvane::ChannelControllerStruct>&,
                                              std::uint32_t) const override
    {
        return false;
    }
    bool GetChannelControllerStructByControllerID(corvane::ChannelControllerStruct&, std::uint32_t) const override
    {
        return false;
    }
    corvane::IChannelController* CreateChannelControllerCopy(std::uint32_t) const override { return nullptr; }
    bool CreateAllChannelControllerCopys(std::vector<corvane::IChannelController*>&, std::uint32_t) const override
    {
        return false;
    }
    bool DestroyChannelControllerCopy(corvane::IChannelController*) const override { return false; }
    bool GetAlarmOutputStructsByGroupID(std::vector<corvane::AlarmOutputStruct>&, std::uint32_t) const override
    {
        return false;
    }
    bool GetAlarmOutputStructByAlarmOutputID(corvane::AlarmOutputStruct&, std::uint32_t) const override
    {
        return false;
    }
    corvane::IAlarmOutput* CreateAlarmOutputCopy(std::uint32_t) const override { return nullptr; }
    bool CreateAllAlarmOutputCopys(std::vector<corvane::IAlarmOutput*>&, std::uint32_t) const override { return false; }
    bool DestroyAlarmOutputCopy(corvane::IAlarmOutput*) const override { return false; }
    bool RegisterObserver(corvane::IGroupManagerObserver*) override { return false; }
    bool AsyncUnregisterObserver(corvane::IGroupManagerObserver*) override { return false; }
    bool SyncUnregisterObserver(corvane::IGroupManagerObserver*) override { return false; }

    mutable std::vector<const void*> m_givenBack;

private:
    const Group* Find(std::uint32_t groupID) const
    {
        for (const Group& group : m_groups) {
            if (group.id == groupID)
                return &group;
        }
        return nullptr;
    }

    std::vector<Group> m_groups;
    mutable std::map<std::uint32_t, int> m_standIns;
};

CameraStruct Camera(std::uint32_t id, const std::string& deviceGUID, corvane::Device::DeviceCategory category,
                    std::int32_t channelNo)
{
    CameraStruct camera;
    camera.CameraID = id;
    camera.DeviceGUID = deviceGUID;
    camera.DeviceCategory = category;
    camera.ChannelNo = channelNo;
    return camera;
}

RegionStruct Region(std::uint32_t id, const std::string& pluginID, std::int32_t deviceID,
                    corvane::Device::DeviceCategory category, std::int32_t regionNo)
{
    RegionStruct region;
    region.RegionID = id;
    region.PluginID = pluginID;
    region.DeviceID = deviceID;
    region.DeviceCategory = category;
    region.RegionNo = regionNo;
    return region;
}

// Two alarm hosts of the maker, devices 12 ("AH-12") and 13 ("AH-13").
simsite::DeviceInfo AlarmHostDevice(int id)
{
    simsite::DeviceInfo device;
    device.guid = "AH-" + std::to_string(id);
    device.name = "Alarm host " + std::to_string(id);
    device.id = id;
    device.category = AlarmHost;
    return device;
}

class ControllerNodeLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_site.AddDevice(AlarmHostDevice(12)));
        ASSERT_TRUE(m_site.AddDevice(AlarmHostDevice(13)));
        m_controller.InitController(nullptr, nullptr, nullptr, &m_groups);
        m_controller.InitAlarmListener(&m_marb, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    static constexpr const char* kMarb = CMarbDeviceManager::kPluginID;

    // Camera 8 is a second camera of NVR-1's channel 2, in a later group;
    // zone 23 has device 12's number but belongs to another plug-in.
    CRecordGroups m_groups{{
        {3,
         {Camera(5, "NVR-1", EncodeDevice, 1), Camera(6, "NVR-1", EncodeDevice, 2)},
         {Region(20, kMarb, 12, AlarmHost, 1), Region(21, kMarb, 12, AlarmHost, 2)}},
        {1,
         {Camera(7, "NVR-2", EncodeDevice, 2), Camera(8, "NVR-1", EncodeDevice, 2)},
         {Region(22, kMarb, 13, AlarmHost, 2), Region(23, "FerrantDevicePlugin", 12, AlarmHost, 2)}},
    }};
    simsite::CSite m_site;
    CMarbDeviceManager m_marb{m_site};
    CPublicClientController m_controller;
};

struct CameraCase
{
    const char* what;
    const char* deviceGUID;
    corvane::Device::DeviceCategory category;
    std::int32_t channelNo;
    std::optional<std::uint32_t> cameraID;
};

TEST_F(ControllerNodeLookupTest, TheCameraOfADeviceChannelComesFromTheFirstGroupHoldingIt)
{
    const CameraCase cases[] = {
        {"first camera of the device", "NVR-1", EncodeDevice, 1, 5},
        {"the first group in the manager's order wins", "NVR-1", EncodeDevice, 2, 6},
        {"a camera of a later group", "NVR-2", EncodeDevice, 2, 7},
        {"another category", "NVR-1", DecodeDevice, 2, std::nullopt},
        {"no such channel", "NVR-1", EncodeDevice, 3, std::nullopt},
        {"no such device", "NVR-9", EncodeDevice, 1, std::nullopt},
    };
    int found = 0;
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const auto camera = m_controller.GetICameraByDeviceAndChannelNo(c.deviceGUID, c.category, c.channelNo);
            EXPECT_EQ(camera.get(), c.cameraID ? m_groups.CameraStandIn(*c.cameraID) : nullptr);
            found += camera != nullptr;
        }
        ASSERT_EQ(m_groups.m_givenBack.size(), std::size_t(found));
        if (c.cameraID) {
            EXPECT_EQ(m_groups.m_givenBack.back(), m_groups.CameraStandIn(*c.cameraID)) << "the copy goes back";
        }
    }
}

struct RegionCase
{
    const char* what;
    const char* deviceGUID;
    corvane::Device::DeviceCategory category;
    std::uint32_t regionNo;
    std::optional<std::uint32_t> regionID;
};

TEST_F(ControllerNodeLookupTest, TheZoneOfADeviceIsMatchedByThePluginsDeviceRecord)
{
    const RegionCase cases[] = {
        {"zone 1 of device 12", "AH-12", AlarmHost, 1, 20},
        {"zone 2 of device 12", "AH-12", AlarmHost, 2, 21},
        {"zone 2 of device 13, in a later group", "AH-13", AlarmHost, 2, 22},
        {"another category", "AH-12", EncodeDevice, 1, std::nullopt},
        {"no such zone", "AH-12", AlarmHost, 3, std::nullopt},
        {"a device the maker-device plug-in does not know", "AH-14", AlarmHost, 2, std::nullopt},
    };
    int found = 0;
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const auto region = m_controller.GetIRegionByDeviceAndRegionNo(c.deviceGUID, c.category, c.regionNo);
            EXPECT_EQ(region.get(), c.regionID ? m_groups.RegionStandIn(*c.regionID) : nullptr);
            found += region != nullptr;
        }
        ASSERT_EQ(m_groups.m_givenBack.size(), std::size_t(found));
        if (c.regionID) {
            EXPECT_EQ(m_groups.m_givenBack.back(), m_groups.RegionStandIn(*c.regionID)) << "the copy goes back";
        }
    }
}

TEST_F(ControllerNodeLookupTest, WithoutTheManagersNothingIsFound)
{
    EXPECT_EQ(m_controller.GetMarbDeviceManager(), &m_marb);
    m_controller.UninitAlarmListener();
    EXPECT_EQ(m_controller.GetMarbDeviceManager(), nullptr);
    EXPECT_FALSE(m_controller.GetIRegionByDeviceAndRegionNo("AH-12", AlarmHost, 1)) << "no maker-device manager";
    EXPECT_TRUE(m_controller.GetICameraByDeviceAndChannelNo("NVR-1", EncodeDevice, 1));

    m_controller.UninitController();
    EXPECT_FALSE(m_controller.GetICameraByDeviceAndChannelNo("NVR-1", EncodeDevice, 1)) << "no group manager";
    EXPECT_FALSE(m_controller.GetIRegionByDeviceAndRegionNo("AH-12", AlarmHost, 1));
    EXPECT_EQ(m_groups.m_givenBack.size(), 1u);
}

}  // namespace controller_node_lookup_test
