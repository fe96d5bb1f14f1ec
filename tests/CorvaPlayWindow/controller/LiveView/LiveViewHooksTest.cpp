// The controller's smaller services: the stream-key check against the
// device, the zero channel's zoom and the manual-thermometry capability.
#include "LiveViewControllerFixture.h"

#include "DevicePlugins/MarbDeviceManager.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/StreamKeyCheck.h"

namespace live_view_hooks_test {

using namespace live_view_test;

class LiveViewHooksTest : public LiveViewControllerTest
{
protected:
    // The recorder again, answering key checks as given, Gate offering
    // manual thermometry.
    static void RecorderWith(simsite::StreamKeyCheck check)
    {
        ASSERT_TRUE(ResetToRecorder([check](simsite::DeviceInfo& recorder) {
            recorder.streamKeyCheck = check;
            recorder.channels[0].manualThermometry = true;
        }));
    }
};

TEST_F(LiveViewHooksTest, OnlyADeviceRefusingWith1111RejectsTheKey)
{
    struct Case
    {
        const char* what;
        simsite::StreamKeyCheck check;
        std::uint32_t scriptedRefusal;  // 0: the device's own answer
        bool rejected;
        std::size_t checksSent;
    };
    const Case cases[] = {
        {"no check enabled", simsite::StreamKeyCheck::Off, 0, false, 0},
        {"the device accepts the key", simsite::StreamKeyCheck::Accept, 0, false, 1},
        {"the device refuses the key", simsite::StreamKeyCheck::Refuse, 0, true, 1},
        {"a refusal for another reason", simsite::StreamKeyCheck::Accept, NVX_ERR_TIMEOUT, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecorderWith(c.check);
        simsite::CSite::Instance()->ClearJournal();
        if (c.scriptedRefusal != 0)
            simsite::CSite::Instance()->ScriptOutcome("NVX_SetCheckInfo", simsite::Outcome::Failure(c.scriptedRefusal));
        EXPECT_EQ(Controller().GetCheckInfo(&Camera(kGateID)), c.rejected);
        const std::vector<simsite::SdkCall> sent = simsite::CSite::Instance()->GetCalls("NVX_SetCheckInfo");
        ASSERT_EQ(sent.size(), c.checksSent);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].arguments.at(1).size(), 36u) << "the GUID text as created";
        }
    }
}

TEST_F(LiveViewHooksTest, OnlyAPreviewedZeroChannelIsZoomed)
{
    Started();
    struct Case
    {
        const char* what;
        std::int32_t channelType;
    };
    const Case cases[] = {{"a plain channel", 2}, {"a zero channel", CPublicClientController::kZeroChannelType}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool zero = c.channelType == CPublicClientController::kZeroChannelType;
        Camera(kGateID).Record().ChannelType = c.channelType;
        simsite::CSite::Instance()->ClearJournal();
        EXPECT_FALSE(Controller().IsZeroChannelFullScreen()) << "the site's zero channels start unzoomed";
        EXPECT_FALSE(Controller().IsZeroChannelOneWindow());
        EXPECT_EQ(Controller().ZeroChannelZoom(0.3f, 0.6f, true), zero);
        EXPECT_EQ(Controller().IsZeroChannelFullScreen(), zero);
        EXPECT_FALSE(Controller().IsZeroChannelOneWindow());
        EXPECT_EQ(simsite::CSite::Instance()->GetCalls("NVX_SetDVRConfig").size(), zero ? 1u : 0u);
        EXPECT_TRUE(VisibleNotices().isEmpty());
    }
}

TEST_F(LiveViewHooksTest, ARefusedZoomIsShownWithTheCameraName)
{
    Camera(kGateID).Record().ChannelType = CPublicClientController::kZeroChannelType;
    Started();
    simsite::CSite::Instance()->ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_NOT_SUPPORT));
    EXPECT_FALSE(Controller().ZeroChannelZoom(0.5f, 0.5f, true));
    const QStringList events = Dataloom::CInformationMgr().GetEventList();
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].startsWith("Gate Zoom control failure.")) << events[0].toStdString();
}

TEST_F(LiveViewHooksTest, TheDevicesChannelTableTellsManualThermometry)
{
    RecorderWith(simsite::StreamKeyCheck::Off);
    DevicePlugins::CMarbDeviceManager marb;
    m_client->InitAlarmListener(&marb, nullptr, nullptr, nullptr, nullptr, nullptr);
    Camera(kGateID).Record().DeviceGUID = "REC-1";
    Camera(kDeskID).Record().DeviceGUID = "REC-1";
    EXPECT_FALSE(Controller().GetManualThermometryCapability()) << "no preview runs";
    Started(kGateID);
    EXPECT_TRUE(Controller().GetManualThermometryCapability());
    Controller().StopLiveView();
    Started(kDeskID);
    EXPECT_FALSE(Controller().GetManualThermometryCapability());
    Camera(kDeskID).Record().DeviceGUID = "GONE";
    EXPECT_FALSE(Controller().GetManualThermometryCapability()) << "a device the client does not hold";
    m_client->UninitAlarmListener();
}

}  // namespace live_view_hooks_test
