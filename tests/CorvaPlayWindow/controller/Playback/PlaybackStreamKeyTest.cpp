// The stream-key check of an encrypted recording: the playback asks the
// device whether it rejects the camera's key, and only a refusal with 1111
// tells the operator the key is invalid.
#include <gtest/gtest.h>

#include "NuvexSDK/NuvexSDK.h"
#include "PlaybackControllerSite.h"

namespace playback_stream_key_test {

using namespace playback_controller_site;

class PlaybackStreamKeyTest : public CPlaybackControllerSiteTest
{
protected:
    // The recorder encrypting its streams with another key than the camera's.
    void EncryptWith(simsite::StreamKeyCheck check)
    {
        simsite::DeviceInfo recorder = rewindcore_site::Recorder();
        recorder.encrypted = true;
        recorder.streamKey = "right";
        recorder.streamKeyCheck = check;
        simsite::CSite& site = *simsite::CSite::Instance();
        ASSERT_TRUE(site.RemoveDevice(rewindcore_site::kLoginID));
        ASSERT_TRUE(site.AddDevice(rewindcore_site::kLoginID, recorder));
        m_camera.Record().StreamKey = "wrong";
        m_controller = NewController();
    }
};

TEST_F(PlaybackStreamKeyTest, OnlyADeviceRefusingWith1111MakesTheKeyInvalid)
{
    const char kInvalid[] = "Invalid encryption key. Go to camera interface to modify encryption key";
    struct Case
    {
        const char* what;
        simsite::StreamKeyCheck check;
        std::uint32_t scriptedRefusal;  // 0: the device's own answer
        bool invalid;
    };
    const Case cases[] = {
        {"the device checks no keys", simsite::StreamKeyCheck::Off, 0, false},
        {"the device refuses the key", simsite::StreamKeyCheck::Refuse, 0, true},
        {"a refusal for another reason", simsite::StreamKeyCheck::Accept, NVX_ERR_TIMEOUT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EncryptWith(c.check);
        Information().CloseAllNotices();
        Information().ClearEventList();
        if (c.scriptedRefusal != 0)
            simsite::CSite::Instance()->ScriptOutcome("NVX_SetCheckInfo", simsite::Outcome::Failure(c.scriptedRefusal));
        ASSERT_TRUE(m_controller->StartSequencePlayback(kT0 + 10));
        Deliver(rewindcore_site::kConnectDelayMs);
        EXPECT_EQ(Told(kInvalid), c.invalid);
        EXPECT_EQ(simsite::CSite::Instance()->GetCalls("NVX_SetCheckInfo").empty(),
                  c.check == simsite::StreamKeyCheck::Off);
        simsite::CSite::Instance()->ClearJournal();
    }
}

}  // namespace playback_stream_key_test
