#include "Dataloom/SiteGroupedDevices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <QCoreApplication>

#include "Dataloom/EncodeLogicModel.h"
#include "RecordGroups.h"
#include "SimulatedSite/Site.h"

namespace site_grouped_devices_test {

using corvane::IGroupObserver;
using dataloom_test::CRecordGroups;

corvane::CameraStruct Camera(std::uint32_t id, const std::string& deviceGUID)
{
    corvane::CameraStruct camera;
    camera.CameraID = id;
    camera.CameraName = "Cam " + std::to_string(id);
    camera.DeviceGUID = deviceGUID;
    camera.DeviceCategory = corvane::Device::EncodeDevice;
    camera.ChannelNo = 1;
    camera.Enable = true;
    camera.Online = true;
    camera.PluginID = "plugin.marb";
    return camera;
}

IGroupObserver::Param Report(IGroupObserver::Kind kind, std::uint32_t groupID, std::uint32_t cameraID)
{
    IGroupObserver::Param param;
    param.kind = kind;
    param.groupID = groupID;
    param.cameraID = cameraID;
    return param;
}

// The site hears which devices have a camera in a group as the camera tree
// changes: a camera imported into a group, and the last one deleted again.
TEST(SiteGroupedDevicesTest, TheSiteFollowsTheDevicesOfTheGroupedCameras)
{
    CRecordGroups groups{{{3, {Camera(5, "NVR-1")}, {}}}};
    Dataloom::LogicNodeParam cameras;
    cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    Dataloom::CEncodeLogicModel tree(&groups, nullptr, cameras);
    simsite::CSite site;
    Dataloom::CSiteGroupedDevices watch(tree, site);
    EXPECT_TRUE(site.IsDeviceGrouped("NVR-1")) << "told at once";
    EXPECT_FALSE(site.IsDeviceGrouped("HCS-1"));

    groups.AddCamera(3, Camera(9, "HCS-1"));
    groups.TellGroup(Report(IGroupObserver::kCameraAdded, 3, 9));
    QCoreApplication::processEvents();
    EXPECT_TRUE(site.IsDeviceGrouped("HCS-1")) << "the call point's camera joined the group";

    groups.RemoveCamera(9);
    groups.TellGroup(Report(IGroupObserver::kCameraRemoved, 3, 9));
    QCoreApplication::processEvents();
    EXPECT_FALSE(site.IsDeviceGrouped("HCS-1"));
    EXPECT_TRUE(site.IsDeviceGrouped("NVR-1"));
}

}  // namespace site_grouped_devices_test
