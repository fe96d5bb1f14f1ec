#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "DevicePlugins/MarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "RecordGroups.h"
#include "SimulatedSite/Site.h"

namespace controller_node_lookup_test {

using corvane::CameraStruct;
using corvane::RegionStruct;
using corvane::Device::AlarmHost;
using corvane::Device::DecodeDevice;
using corvane::Device::EncodeDevice;
using dataloom_test::CRecordGroups;
using DevicePlugins::CMarbDeviceManager;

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

TEST_F(ControllerNodeLookupTest, AMakerDeviceIsFoundByItsIDAndCategory)
{
    struct Case
    {
        const char* what;
        unsigned int id;
        corvane::Device::DeviceCategory category;
        const char* guid;  // null: none found
    };
    const Case cases[] = {
        {"device 12", 12, AlarmHost, "AH-12"},
        {"device 13", 13, AlarmHost, "AH-13"},
        {"another category", 12, EncodeDevice, nullptr},
        {"no such device", 14, AlarmHost, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        corvane::IAbstractDevice* device = m_controller.GetIDeviceByID(c.id, c.category);
        if (!c.guid) {
            EXPECT_EQ(device, nullptr);
            continue;
        }
        EXPECT_EQ(device, static_cast<corvane::IAbstractDevice*>(m_controller.GetIDeviceByGUID(c.guid)))
            << "the copy the GUID look-up keeps";
    }
}

TEST_F(ControllerNodeLookupTest, AMakerDeviceIsKeptUntilItIsFoundGoneOrTheManagersGo)
{
    corvane::IAbstractMarbDevice* device = m_controller.GetIDeviceByGUID("AH-12");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(m_controller.GetIDeviceByGUID("AH-12"), device) << "the same copy again";
    EXPECT_NE(m_controller.GetIDeviceByGUID("AH-13"), device);
    EXPECT_EQ(m_controller.GetIDeviceByGUID("AH-14"), nullptr);
    EXPECT_EQ(m_marb.GetOutstandingCopyCount(), 2u);

    m_site.ClearDevices();
    ASSERT_TRUE(m_site.AddDevice(AlarmHostDevice(13)));
    EXPECT_EQ(m_controller.GetIDeviceByGUID("AH-12"), nullptr);
    EXPECT_EQ(m_marb.GetOutstandingCopyCount(), 1u) << "the copy of the gone device went back";

    m_controller.UninitAlarmListener();
    EXPECT_EQ(m_marb.GetOutstandingCopyCount(), 0u) << "every copy goes back with the managers";
    EXPECT_EQ(m_controller.GetIDeviceByGUID("AH-13"), nullptr);
}

}  // namespace controller_node_lookup_test
