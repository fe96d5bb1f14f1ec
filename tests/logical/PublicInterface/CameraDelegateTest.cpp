#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "CameraChannelTest.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/CameraDelegate.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/ISkyletCamera.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace camera_delegate_test {

template <class Value>
std::string Text(const Value& value)
{
    if constexpr (std::is_same_v<Value, std::string>)
        return value;
    else
        return std::to_string(static_cast<long long>(value));
}

// One question, asked of the copy and of its camera node.
struct Question
{
    const char* name;
    std::function<std::string(ICamera&)> copy;
    std::function<std::string(CCamera&)> node;
};

#define SAME_QUESTION(op)                                                                       \
    Question                                                                                    \
    {                                                                                           \
#op, [](ICamera & c) { return Text(c.op()); }, [](CCamera & n) { return Text(n.op()); } \
    }

const Question kQuestions[] = {
    {"GetCameraID", [](ICamera& c) { return Text(c.GetCameraID()); }, [](CCamera& n) { return Text(n.GetID()); }},
    SAME_QUESTION(GetCameraName),
    SAME_QUESTION(GetChannelID),
    SAME_QUESTION(GetChannelGUID),
    SAME_QUESTION(GetChannelType),
    SAME_QUESTION(GetChannelNo),
    SAME_QUESTION(GetStorageServerGUID),
    SAME_QUESTION(GetStreamType),
    SAME_QUESTION(GetPlaybackStreamType),
    SAME_QUESTION(GetProtocolType),
    SAME_QUESTION(GetPreviewMode),
    SAME_QUESTION(GetRotateType),
    SAME_QUESTION(GetStreamProtocolType),
    SAME_QUESTION(GetSMSID),
    SAME_QUESTION(IsEnable),
    SAME_QUESTION(IsOnline),
    SAME_QUESTION(GetStreamTypeDisplay),
    SAME_QUESTION(GetStartDChanNo),
    SAME_QUESTION(GetTalkStartDChanNo),
    SAME_QUESTION(GetTranscoderStreamIDInfoID),
    SAME_QUESTION(GetStreamKey),
    SAME_QUESTION(GetVideoLevel),
    SAME_QUESTION(GetFECPlaceType),
    SAME_QUESTION(GetDoorID),
    SAME_QUESTION(GetGroupID),
    SAME_QUESTION(GetGroupName),
    SAME_QUESTION(GetPluginID),
    SAME_QUESTION(GetDeviceID),
    SAME_QUESTION(GetUserID),
    SAME_QUESTION(GetDeviceName),
    SAME_QUESTION(GetDeviceCategoty),
    SAME_QUESTION(GetCompanyType),
    SAME_QUESTION(GetDeviceType),
    SAME_QUESTION(GetCharEncodeType),
    SAME_QUESTION(GetSN),
    SAME_QUESTION(GetIPAddress),
    SAME_QUESTION(GetPort),
    SAME_QUESTION(GetStartAChanNo),
    SAME_QUESTION(GetMultiStreamProto),
    SAME_QUESTION(GetSupport2),
    SAME_QUESTION(GetSoftwareVersion),
    SAME_QUESTION(GetDeviceGUID),
};

#undef SAME_QUESTION

class CameraDelegateTest : public CameraChannelTest
{
protected:
    void TearDown() override
    {
        m_camera.reset();
        CameraChannelTest::TearDown();
    }

    // A camera over a scripted recorder channel whose stored settings all
    // differ from their defaults and, where their ranges allow, from each other.
    void AddRecorderCamera()
    {
        m_pChannel = new CScriptedChannel("REC-1", 1, Device::EncodeDevice);
        m_camera = AddCamera(m_pChannel);
        ASSERT_TRUE(m_camera);
        ASSERT_TRUE(m_camera->SetStreamType(Stream::StreamType(4)));
        ASSERT_TRUE(m_camera->SetPlaybackStreamType(Stream::StreamType(1)));
        ASSERT_TRUE(m_camera->SetProtocolType(Stream::ProtocolType(5)));
        ASSERT_TRUE(m_camera->SetRotateType(Stream::RotateType(3)));
        ASSERT_TRUE(m_camera->SetStreamProtocolType(Stream::StreamProtocolType(1)));
        ASSERT_TRUE(m_camera->SetSMSID(9));
        ASSERT_TRUE(m_camera->SetTranscoderStreamIDInfoID(12));
        ASSERT_TRUE(m_camera->SetDoorID(21));
        ASSERT_TRUE(m_camera->SetStreamTypeDisplay(6));
        ASSERT_TRUE(m_camera->SetVideoLevel(Stream::Balance));
    }

    ICamera* Copy() const { return m_delegate.CreateCameraCopy(m_camera->GetID()); }

    CGroupManagerDeletage m_delegate;
    CGroupManager::CameraPtr m_camera;
    // The camera's channel; valid while the camera holds it.
    CScriptedChannel* m_pChannel = nullptr;
};

TEST_F(CameraDelegateTest, ACopyAnswersEveryQuestionAsItsCamera)
{
    AddRecorderCamera();
    ICamera* copy = Copy();
    ASSERT_NE(copy, nullptr);

    for (const Question& question : kQuestions)
        EXPECT_EQ(question.copy(*copy), question.node(*m_camera)) << question.name;

    const CameraStruct record = copy->ToStruct();
    EXPECT_EQ(record.CameraID, m_camera->GetID());
    EXPECT_EQ(record.StreamType, Stream::StreamType(4));
    EXPECT_EQ(record.DeviceGUID, "REC-1");
    EXPECT_EQ(copy->GetLoginParam().Address, "10.0.0.9");
    EXPECT_EQ(copy->GetSkyletChannelCapability().Clarity[3], true);
    EXPECT_EQ(copy->GetVantixPlayBackParam().Expanded, 1);
    EXPECT_EQ(copy->GetVantixPlayBackParam().PluginData[0], 9);
    EXPECT_EQ(copy->GetFECPlaceType(), IAbstractChannel::FECPlaceType(2));
    EXPECT_EQ(copy->GetStreamType(), Stream::StreamType(4));
    EXPECT_EQ(copy->GetDoorID(), 21u);
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
}

TEST_F(CameraDelegateTest, TheThreeInterfacesOfACopyReachTheSameCamera)
{
    AddRecorderCamera();
    ICamera* copy = Copy();
    ASSERT_NE(copy, nullptr);
    IGroupElement& element = *copy;
    IAbstractMarbDeviceElement& device = *copy;

    EXPECT_EQ(element.GetGroupID(), m_group->GetID());
    EXPECT_EQ(element.GetGroupName(), "Lobby");
    EXPECT_EQ(device.GetDeviceGUID(), "REC-1");
    EXPECT_EQ(device.GetPluginID(), kChannelPluginID);
    EXPECT_EQ(device.GetStartAChanNo(), 33);
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
}

TEST_F(CameraDelegateTest, SettersOfACopyChangeItsCamera)
{
    AddRecorderCamera();
    ICamera* copy = Copy();
    ASSERT_NE(copy, nullptr);

    EXPECT_TRUE(copy->SetStreamType(Stream::StreamType(3)));
    EXPECT_EQ(m_camera->GetStreamType(), Stream::StreamType(3));
    EXPECT_FALSE(copy->SetStreamType(Stream::StreamType(6)));
    EXPECT_EQ(LastCode(), 3) << "the camera's own refusal";
    EXPECT_EQ(m_camera->GetStreamType(), Stream::StreamType(3));
    EXPECT_TRUE(copy->SetPreviewMode(Stream::PreviewMode(1)));
    EXPECT_EQ(m_camera->GetPreviewMode(), Stream::PreviewMode(1));
    EXPECT_TRUE(copy->SetStreamTypeDisplay(2));
    EXPECT_EQ(m_camera->GetStreamTypeDisplay(), 2u);
    EXPECT_TRUE(copy->SetTranscoderStreamIDInfoID(14));
    EXPECT_EQ(m_camera->GetTranscoderStreamIDInfoID(), 14u);
    EXPECT_TRUE(copy->SetDoorID(22));
    EXPECT_EQ(m_camera->GetDoorID(), 22u);
    EXPECT_FALSE(copy->SetVideoLevel(Stream::Smooth)) << "a level the channel does not offer";
    EXPECT_TRUE(copy->SetVideoLevel(Stream::SuperDefinition));
    EXPECT_EQ(m_camera->GetVideoLevel(), Stream::SuperDefinition);
    EXPECT_TRUE(copy->RefreshName());
    EXPECT_EQ(m_camera->GetCameraName(), "Lobby 1_Gate NVR");
    EXPECT_TRUE(copy->SetFECPlaceType(IAbstractChannel::FECPlaceType(4)));
    EXPECT_EQ(m_pChannel->m_eFECPlace, IAbstractChannel::FECPlaceType(4));
    EXPECT_TRUE(copy->SetVantixPlayBackParam({0, {5}}));
    EXPECT_EQ(m_pChannel->m_vantix.PluginData[0], 5);
    auto* own = dynamic_cast<CCameraDelegate*>(copy);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->SetPlaybackStreamType(Stream::StreamType(0)));
    EXPECT_EQ(m_camera->GetPlaybackStreamType(), Stream::StreamType(0));
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
}

TEST_F(CameraDelegateTest, EventLinkageAndPTZControlComeFromTheChannel)
{
    AddRecorderCamera();
    ICamera* copy = Copy();
    ASSERT_NE(copy, nullptr);
    // Only passed on, never used: any address names the plug-in's object.
    int ptzObject = 0;
    auto* ptz = reinterpret_cast<IAbstractPTZ*>(&ptzObject);
    m_pChannel->m_pPTZ = ptz;

    TriggerActionStruct action;
    action.LinkCameraID = 17;
    EXPECT_TRUE(copy->SetEvent(Event::EventType(5), action));
    TriggerActionStruct read;
    EXPECT_TRUE(copy->GetEvent(read, Event::EventType(5)));
    EXPECT_EQ(read.LinkCameraID, 17);
    read.LinkCameraID = -1;
    EXPECT_FALSE(copy->GetEvent(read, Event::EventType(6)));
    EXPECT_EQ(read.LinkCameraID, -1);
    EXPECT_EQ(copy->GetAbstractPTZ(), ptz);
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
}

TEST_F(CameraDelegateTest, ACopyOfADeletedCameraAnswersAsTheDeletedCamera)
{
    AddRecorderCamera();
    const std::uint32_t id = m_camera->GetID();
    ICamera* copy = Copy();
    ASSERT_NE(copy, nullptr);
    m_camera.reset();

    ASSERT_TRUE(Manager().DeleteCamera(id));
    CRunningLoops::Flush();

    EXPECT_EQ(copy->GetCameraID(), id);
    EXPECT_EQ(copy->GetSMSID(), CCamera::kNone);
    EXPECT_FALSE(copy->SetEvent(Event::EventType(5), TriggerActionStruct()));
    EXPECT_EQ(copy->GetAbstractPTZ(), nullptr) << "the channel went back with the deletion";
    EXPECT_EQ(copy->GetChannelNo(), -1);
    EXPECT_EQ(m_delegate.CreateCameraCopy(id), nullptr);
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
}

// Which copy class a camera gets, by what its node is and what its channel
// reports.
TEST_F(CameraDelegateTest, EachCameraIsCopiedAsTheKindOfNodeItIs)
{
    const std::uint32_t groupID = m_group->GetID();
    m_group.reset();
    StoreCamera(1, groupID, 0, "", kChannelPluginID, 2);
    StoreCamera(2, groupID, 1, "CLOUD-9-1", kChannelPluginID, 0);
    Restart();
    m_group = Manager().FindGroupByID(groupID);
    ASSERT_TRUE(m_group);
    auto foreign = std::make_unique<CScriptedSkyletChannel>("CLOUD-9", 1);
    ASSERT_TRUE(Manager().AttachChannel(2, foreign.get()));
    foreign.release();
    const std::uint32_t cloud = AddCamera(new CScriptedSkyletChannel("CLOUD-1", 1))->GetID();
    const std::uint32_t plain = AddCamera(new CScriptedChannel("REC-1", 1, Device::EncodeDevice))->GetID();

    struct Case
    {
        const char* what;
        std::uint32_t id;
        bool cloudCopy;
    };
    const Case cases[] = {
        {"a cloud camera whose channel is not attached reports no category", 1, false},
        {"a plain camera whose channel reports the cloud category", 2, false},
        {"a cloud camera with its cloud channel", cloud, true},
        {"a plain camera", plain, false},
    };
    LogCapture log;
    std::vector<ICamera*> all;
    ASSERT_TRUE(m_delegate.CreateAllCameraCopys(all, groupID));
    ASSERT_EQ(all.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        ICamera* copy = m_delegate.CreateCameraCopy(cases[i].id);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(dynamic_cast<ISkyletCamera*>(copy) != nullptr, cases[i].cloudCopy);
        EXPECT_EQ(dynamic_cast<ISkyletCamera*>(all[i]) != nullptr, cases[i].cloudCopy);
        EXPECT_EQ(copy->GetCameraID(), cases[i].id);
        EXPECT_EQ(all[i]->GetCameraID(), cases[i].id);
        EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
        EXPECT_TRUE(m_delegate.DestroyCameraCopy(all[i]));
    }
    EXPECT_TRUE(log.Contains("Camera 2 reports a cloud device but is not a cloud camera"));
}

class SkyletCameraDelegateTest : public CameraDelegateTest
{
protected:
    // A cloud camera of that device over a channel of its own.
    CGroupManager::CameraPtr AddCloudCamera(CScriptedSkyletChannel*& channel, const std::string& device,
                                            std::uint32_t number)
    {
        channel = new CScriptedSkyletChannel(device, number);
        return AddCamera(channel);
    }

    ISkyletCamera* CloudCopy(std::uint32_t id) const
    {
        return dynamic_cast<ISkyletCamera*>(m_delegate.CreateCameraCopy(id));
    }
};

TEST_F(SkyletCameraDelegateTest, ACloudCopyHasNoDeviceGUIDFisheyeOrPanoramaOfItsOwn)
{
    CScriptedSkyletChannel* channel = nullptr;
    m_camera = AddCloudCamera(channel, "CLOUD-1", 1);
    ASSERT_TRUE(m_camera);
    ISkyletCamera* copy = CloudCopy(m_camera->GetID());
    ASSERT_NE(copy, nullptr);
    const IAbstractMarbDeviceElement& device = *copy;

    EXPECT_EQ(m_camera->GetDeviceGUID(), "CLOUD-1") << "the node would answer";
    EXPECT_EQ(copy->GetDeviceGUID(), "");
    EXPECT_EQ(device.GetDeviceGUID(), "");
    EXPECT_EQ(copy->GetFECPlaceType(), IAbstractChannel::kNoFECPlace);
    EXPECT_TRUE(copy->SetFECPlaceType(IAbstractChannel::FECPlaceType(4)));
    EXPECT_EQ(channel->m_eFECPlace, IAbstractChannel::FECPlaceType(2));
    const IAbstractChannel::VantixPlayBackStruct vantix = copy->GetVantixPlayBackParam();
    EXPECT_EQ(vantix.Expanded, 0);
    EXPECT_EQ(vantix.PluginData[0], 0);
    EXPECT_TRUE(copy->SetVantixPlayBackParam({0, {5}}));
    EXPECT_EQ(channel->m_vantix.PluginData[0], 9);
    EXPECT_EQ(copy->GetDeviceName(), "Gate NVR") << "the other device questions still reach the channel";
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
}

TEST_F(SkyletCameraDelegateTest, TheCloudQuestionsReachTheCloudChannel)
{
    CScriptedSkyletChannel* channel = nullptr;
    m_camera = AddCloudCamera(channel, "CLOUD-1", 1);
    ASSERT_TRUE(m_camera);
    ISkyletCamera* copy = CloudCopy(m_camera->GetID());
    ASSERT_NE(copy, nullptr);
    const IAbstractSkyletElement& element = *copy;

    EXPECT_EQ(element.GetSkyletAccountID(), 12);
    EXPECT_EQ(element.GetAccountName(), "Office");
    EXPECT_EQ(element.GetDeviceInfo(), "cloud box");
    EXPECT_EQ(element.GetOpenSkyletUserID(), 9000000001);
    EXPECT_TRUE(element.IsEncrypt());
    EXPECT_TRUE(copy->IsStreamKeyCorrect("key-0"));
    EXPECT_FALSE(copy->IsStreamKeyCorrect("key-1"));
    const SkyletCameraStruct record = copy->ToSkyletStruct();
    EXPECT_EQ(record.CameraID, m_camera->GetID());
    EXPECT_EQ(record.SkyletAccountID, 12);
    EXPECT_EQ(record.AccountName, "Office");
    EXPECT_EQ(copy->ToStruct().CameraID, m_camera->GetID());
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
}

TEST_F(SkyletCameraDelegateTest, AStreamKeyGoesToTheWholeDeviceOnlyWhenAsked)
{
    CScriptedSkyletChannel* first = nullptr;
    CScriptedSkyletChannel* second = nullptr;
    CScriptedSkyletChannel* elsewhere = nullptr;
    m_camera = AddCloudCamera(first, "CLOUD-1", 1);
    ASSERT_TRUE(m_camera);
    ASSERT_TRUE(AddCloudCamera(second, "CLOUD-1", 2));
    ASSERT_TRUE(AddCloudCamera(elsewhere, "CLOUD-2", 1));
    ISkyletCamera* copy = CloudCopy(m_camera->GetID());
    ASSERT_NE(copy, nullptr);

    EXPECT_TRUE(copy->SetStreamKey("key-A", false));
    EXPECT_EQ(first->GetStreamKey(), "key-A");
    EXPECT_EQ(second->GetStreamKey(), "key-0");
    EXPECT_TRUE(copy->SetStreamKey("key-B", true));
    EXPECT_EQ(first->GetStreamKey(), "key-B");
    EXPECT_EQ(second->GetStreamKey(), "key-B");
    EXPECT_EQ(elsewhere->GetStreamKey(), "key-0");
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
}

}  // namespace camera_delegate_test
}  // namespace corvane::test
