#include "Dataloom/EncodeLogicModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "RecordGroups.h"

namespace encode_logic_model_test {

using corvane::CameraStruct;
using corvane::Device::DecodeDevice;
using corvane::Device::EncodeDevice;
using dataloom_test::CRecordGroups;

CameraStruct Camera(std::uint32_t id, const std::string& deviceGUID, std::int32_t channelNo, bool online,
                    const std::string& pluginID = "plugin.marb")
{
    CameraStruct camera;
    camera.CameraID = id;
    camera.CameraName = "Cam " + std::to_string(id);
    camera.DeviceGUID = deviceGUID;
    camera.DeviceCategory = EncodeDevice;
    camera.ChannelNo = channelNo;
    camera.Online = online;
    camera.PluginID = pluginID;
    return camera;
}

Dataloom::LogicNodeParam Cameras(const QString& pluginID = QString())
{
    Dataloom::LogicNodeParam param;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    param.strPluginID = pluginID;
    return param;
}

// Camera 6 is channel 2 of NVR-1 too, offline and listed first; camera 8 of
// another plug-in.
class EncodeLogicModelTest : public ::testing::Test
{
protected:
    CRecordGroups m_groups{{
        {3, {Camera(5, "NVR-1", 1, true), Camera(6, "NVR-1", 2, false)}, {}},
        {1,
         {Camera(7, "NVR-2", 2, true), Camera(9, "NVR-1", 2, true), Camera(8, "NVR-1", 3, true, "plugin.other")},
         {}},
    }};
};

struct ChannelCase
{
    const char* what;
    corvane::Device::DeviceCategory category;
    const char* deviceGUID;
    int channelNo;
    bool onlineOnly;
    std::optional<std::uint32_t> cameraID;
};

TEST_F(EncodeLogicModelTest, TheCameraOfADeviceChannelIsTheFirstRowOfIt)
{
    Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras("plugin.marb"));
    const ChannelCase cases[] = {
        {"channel 1 of NVR-1", EncodeDevice, "NVR-1", 1, false, 5},
        {"the first row of two", EncodeDevice, "NVR-1", 2, false, 6},
        {"the first online row", EncodeDevice, "NVR-1", 2, true, 9},
        {"another category", DecodeDevice, "NVR-1", 1, false, std::nullopt},
        {"another device", EncodeDevice, "NVR-3", 1, false, std::nullopt},
        {"a camera the model does not show", EncodeDevice, "NVR-1", 3, false, std::nullopt},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model.FindCameraByDeviceGUIDChannelNo(c.category, c.deviceGUID, c.channelNo, c.onlineOnly),
                  c.cameraID ? m_groups.CameraStandIn(*c.cameraID) : nullptr);
    }
}

TEST_F(EncodeLogicModelTest, TheModelKeepsOneCopyOfACameraWhileItsRowIsThere)
{
    Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras("plugin.marb"));
    corvane::ICamera* camera = model.FindCameraByCameraID(5);
    EXPECT_EQ(camera, m_groups.CameraStandIn(5));
    EXPECT_EQ(model.FindCameraByCameraID(5), camera);
    EXPECT_EQ(model.FindCameraByDeviceGUIDChannelNo(EncodeDevice, "NVR-1", 1, false), camera);
    EXPECT_EQ(model.FindCameraByCameraID(8), nullptr) << "the group manager has it, the model shows it not";
    EXPECT_EQ(model.FindCameraByCameraID(42), nullptr);
    EXPECT_TRUE(m_groups.m_givenBack.empty());

    ASSERT_NE(m_groups.m_pObserver, nullptr);
    corvane::IGroupManagerObserver::Param deleted;
    deleted.kind = corvane::IGroupManagerObserver::kGroupDeleted;
    deleted.groupID = 3;
    m_groups.m_pObserver->UpdateGroupManagerState(deleted);
    QCoreApplication::processEvents();

    EXPECT_EQ(model.FindCameraByCameraID(5), nullptr) << "its group's rows are gone";
    EXPECT_EQ(m_groups.m_givenBack, std::vector<const void*>{camera});
}

TEST_F(EncodeLogicModelTest, TheCopiesGoBackWithTheModel)
{
    {
        Dataloom::CEncodeLogicModel model(&m_groups, nullptr, Cameras());
        model.FindCameraByCameraID(7);
        model.FindCameraByCameraID(8);
    }
    EXPECT_EQ(m_groups.m_givenBack.size(), 2u);
    EXPECT_EQ(m_groups.m_pObserver, nullptr) << "the model stopped listening";
}

}  // namespace encode_logic_model_test
