#include "logical/Alarm/UploadAlarm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Alarm/PictureRoadTest.h"
#include "NuvexSDK/NuvexSDK.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace upload_alarm_test {

constexpr std::uint32_t kNone = IAlarm::kNoneID;

class UploadAlarmTest : public PictureRoadTest
{
protected:
    // Every upload the site saw was closed once.
    void ExpectEveryHandleClosedOnce()
    {
        EXPECT_EQ(Site().OpenUploadCount(), 0u);
        EXPECT_EQ(Calls("NVX_UploadClose"), Calls("NVX_UploadFile_V40") - FailedUploads());
    }
    std::size_t FailedUploads() const { return m_nRefusedUploads; }

    std::size_t m_nRefusedUploads = 0;
};

// Upload states as a storage server answers them, each to its end.
TEST_F(UploadAlarmTest, EachUploadEndsAsItsServerSays)
{
    const struct
    {
        const char* what;
        simsite::UploadScript script;
        int passes;
        bool forwarded;
    } cases[] = {
        {"stored at once", {0, 1}, 2, true},
        {"going on for three polls", {3, 1}, 5, true},
        {"failed (3)", {1, 3}, 3, false},
        {"failed (4)", {0, 4}, 2, false},
        {"a state no server should give", {0, 7}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Site().SetUploadScript(c.script);
        const std::uint32_t picID = Picture();
        const CRoadAlarm alarm = ChannelAlarm(1, picID);
        Begin(alarm);
        Passes(c.passes - 1);
        EXPECT_TRUE(m_uploader.IsAlarmInList(alarm.GetAlarmID(), kNone, "CH-1")) << "one pass short of its end";

        Passes(1);

        EXPECT_FALSE(m_uploader.IsAlarmInList(alarm.GetAlarmID(), kNone, "CH-1"));
        EXPECT_EQ(m_uploader.StoredPictureCount(), 0u);
        const std::vector<std::string> urls = Urls();
        EXPECT_EQ(urls.size(), c.forwarded ? 1u : 0u);
        if (c.forwarded) {
            EXPECT_EQ(Site().FindPicture(urls[0]).value_or(std::vector<std::uint8_t>{}),
                      std::vector<std::uint8_t>({'p', 'i', 'c', 't', 'u', 'r', 'e'}));
        }
        EXPECT_EQ(m_forwarder.WaitingBeginCount(), 0u) << "a begin whose URL never comes is forgotten";
        ExpectEveryHandleClosedOnce();
    }
}

TEST_F(UploadAlarmTest, AServerThatKeepsNoAlarmPicturesEndsTheJobAtOnce)
{
    ASSERT_TRUE(Site().Config().SetInitial("SS-1", 1290, 33, 0, {{4, 0}}));
    LogCapture log;
    const CRoadAlarm alarm = ChannelAlarm(1, Picture());
    Begin(alarm);

    Passes(1);

    EXPECT_TRUE(log.Contains("Is Not SupportAlarmImage,  DeviceName : Camera recorder, ChannelId: 1, "));
    EXPECT_EQ(Calls("NVX_UploadFile_V40"), 0u);
    EXPECT_EQ(m_uploader.JobCount(), 0u);
    EXPECT_EQ(m_uploader.StoredPictureCount(), 0u);
    EXPECT_EQ(m_forwarder.WaitingBeginCount(), 0u);
}

TEST_F(UploadAlarmTest, AnUnrecordedCameraSendsNothing)
{
    const CRoadAlarm alarm = ChannelAlarm(3, Picture());
    Begin(alarm);
    Passes(1);
    EXPECT_EQ(Calls("NVX_UploadFile_V40"), 0u);
    EXPECT_EQ(m_uploader.StoredPictureCount(), 0u);
}

TEST_F(UploadAlarmTest, ARefusedUploadClosesWhatWasOpenedAndEnds)
{
    Site().SetUploadScript({5, 1});
    Site().ScriptOutcome("NVX_UploadFile_V40", simsite::Outcome::Success());
    Site().ScriptOutcome("NVX_UploadFile_V40", simsite::Outcome::Failure(NVX_ERR_CHANNEL_LIMIT));
    m_nRefusedUploads = 1;
    LogCapture log;
    Begin(ChannelAlarm(1, Picture("first"), Picture("second")));

    Passes(1);

    EXPECT_TRUE(
        log.Contains("Failed to StoreAlarmPicture2StorageServer , DeviceName : Camera recorder, ChannelId: 1 "));
    EXPECT_EQ(m_uploader.JobCount(), 0u);
    EXPECT_EQ(m_uploader.StoredPictureCount(), 0u);
    ExpectEveryHandleClosedOnce();
}

// The URL text has one place per picture: the first, each sub-picture (empty
// when it was not stored) and the second.
TEST_F(UploadAlarmTest, TheUrlTextJoinsEveryPictureSlot)
{
    const std::uint32_t main = Picture("main");
    const std::uint32_t goneSub = Picture("gone");
    const std::uint32_t sub = Picture("sub");
    m_uploader.FreePic(goneSub);
    Begin(ChannelAlarm(1, main, kNone, {goneSub, sub}));
    Passes(2);
    const std::vector<std::string> urls = Urls();
    ASSERT_EQ(urls.size(), 1u);
    const std::string::size_type cut = urls[0].find("####");
    ASSERT_NE(cut, std::string::npos) << urls[0];
    EXPECT_EQ(Site().FindPicture(urls[0].substr(0, cut))->size(), 4u);
    EXPECT_EQ(Site().FindPicture(urls[0].substr(cut + 4))->size(), 3u);

    // An access-control alarm with only a second picture: the first place is empty.
    CRoadAlarm door(IAlarm::ObjectAcsDoor, "DOOR-1", CameraID(2), kNone, Picture("door"));
    Begin(door);
    Passes(2);
    const std::vector<std::string> doorUrls = Urls();
    ASSERT_EQ(doorUrls.size(), 1u);
    ASSERT_EQ(doorUrls[0].substr(0, 2), "##");
    EXPECT_EQ(Site().FindPicture(doorUrls[0].substr(2))->size(), 4u);
    ExpectEveryHandleClosedOnce();
}

// A multi-picture job whose main picture went before its upload still sends
// its sub-pictures on to the alarm log, behind an empty first place.
TEST_F(UploadAlarmTest, SubPicturesReachTheLogWhenTheMainPictureIsGone)
{
    const std::uint32_t main = Picture("main");
    const std::uint32_t subs[] = {Picture("sub"), Picture("other")};
    m_uploader.FreePic(main);
    Begin(ChannelAlarm(1, main, kNone, {subs[0], subs[1]}));

    Passes(2);

    const std::vector<std::string> urls = Urls();
    ASSERT_EQ(urls.size(), 1u);
    ASSERT_EQ(urls[0].substr(0, 2), "##") << urls[0];
    const std::string rest = urls[0].substr(2);
    const std::string::size_type cut = rest.find("##");
    ASSERT_NE(cut, std::string::npos) << urls[0];
    EXPECT_EQ(Site().FindPicture(rest.substr(0, cut)), std::vector<std::uint8_t>({'s', 'u', 'b'}));
    EXPECT_EQ(Site().FindPicture(rest.substr(cut + 2)), std::vector<std::uint8_t>({'o', 't', 'h', 'e', 'r'}));
    EXPECT_EQ(m_uploader.JobCount(), 0u);
    EXPECT_EQ(m_uploader.StoredPictureCount(), 0u);
    ExpectEveryHandleClosedOnce();
}

TEST_F(UploadAlarmTest, AUrlTextStopsAtTheLastPictureThatFits)
{
    std::vector<std::uint32_t> subs;
    for (int i = 0; i < 20; ++i)
        subs.push_back(Picture("sub"));
    LogCapture log;
    Begin(ChannelAlarm(2, Picture(), kNone, subs));
    Passes(2);
    const std::vector<std::string> urls = Urls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_LE(urls[0].size(), CUploadAlarm::kMaxUrlText);
    EXPECT_GT(urls[0].size(), CUploadAlarm::kMaxUrlText - 60);
    EXPECT_TRUE(log.Contains("cut at 511 bytes"));
    ExpectEveryHandleClosedOnce();
}

// A server that answers "going on" for ever no longer keeps the job, its
// pictures and its handle.
TEST_F(UploadAlarmTest, AJobLivesNoLongerThanItsBound)
{
    Site().SetUploadScript({1000000, 1});
    LogCapture log;
    const CRoadAlarm alarm = ChannelAlarm(1, Picture());
    Begin(alarm);
    Passes(3);
    m_now += CAlarmImageUploader::kMaxJobSeconds - 1;
    Passes(1);
    EXPECT_EQ(m_uploader.JobCount(), 1u);

    m_now += 1;
    Passes(1);

    EXPECT_EQ(m_uploader.JobCount(), 0u);
    EXPECT_TRUE(log.Contains("given up after 60 seconds"));
    EXPECT_EQ(m_uploader.StoredPictureCount(), 0u);
    EXPECT_EQ(m_forwarder.WaitingBeginCount(), 0u);
    ExpectEveryHandleClosedOnce();
}

// A job whose picture is gone before its upload starts has nothing to do:
// it ends at its first pass instead of asking the server again and again.
TEST_F(UploadAlarmTest, AJobWithNothingToUploadEnds)
{
    const std::uint32_t picID = Picture();
    const CRoadAlarm alarm = ChannelAlarm(1, picID);
    Begin(alarm);
    m_uploader.FreePic(picID);
    LogCapture log;

    Passes(1);

    EXPECT_EQ(m_uploader.JobCount(), 0u);
    EXPECT_TRUE(log.Contains("has no picture left to upload"));
    const std::size_t reads = Calls("NVX_GetDVRConfig");
    Passes(3);
    EXPECT_EQ(Calls("NVX_GetDVRConfig"), reads);
}

TEST_F(UploadAlarmTest, AnAlarmWithoutPicturesUploadsACaptureOfItsCamera)
{
    const CRoadAlarm input(IAlarm::ObjectAlarmInput, "AI-1", CameraID(2), kNone);
    Begin(input);
    Passes(2);
    const std::vector<std::string> urls = Urls();
    ASSERT_EQ(urls.size(), 1u);
    const auto picture = Site().FindPicture(urls[0]);
    ASSERT_TRUE(picture);
    ASSERT_GE(picture->size(), 2u);
    EXPECT_EQ((*picture)[0], 0xFF) << "a JPEG picture";
    EXPECT_EQ((*picture)[1], 0xD8);
    const auto captures = Site().GetCalls("NVX_CaptureJPEGPicture_NEW");
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].arguments[0], std::to_string(kCameraLogin));
    EXPECT_EQ(captures[0].arguments[1], "2");
    ExpectEveryHandleClosedOnce();
}

// A channel alarm linked to a camera of another channel: a capture of that
// camera stands for the alarm's own pictures, which go at once.
TEST_F(UploadAlarmTest, ALinkedCameraOfAnotherChannelIsCaptured)
{
    const std::uint32_t picID = Picture();
    const CRoadAlarm alarm(IAlarm::ObjectChannel, "CH-1", CameraID(2), picID);
    ASSERT_TRUE(m_uploader.PushAlarm(&alarm));
    EXPECT_EQ(m_uploader.StoredPictureCount(), 0u);
    EXPECT_TRUE(m_uploader.IsAlarmInList(alarm.GetAlarmID(), kNone, "CH-2"));
    Passes(2);
    EXPECT_EQ(Calls("NVX_CaptureJPEGPicture_NEW"), 1u);
}

// A channel alarm that shows no camera has no camera to upload for: its
// pictures go at once and nothing is captured.
TEST_F(UploadAlarmTest, AChannelAlarmShowingNoCameraGetsNoJob)
{
    const std::uint32_t picID = Picture();
    const CRoadAlarm alarm(IAlarm::ObjectChannel, "CH-1", kNone, picID);
    ASSERT_TRUE(m_uploader.PushAlarm(&alarm));
    EXPECT_EQ(m_uploader.JobCount(), 0u);
    EXPECT_EQ(m_uploader.StoredPictureCount(), 0u);
    EXPECT_FALSE(m_uploader.IsAlarmInList(alarm.GetAlarmID(), kNone, "CH-1"));
    Passes(2);
    EXPECT_EQ(Calls("NVX_CaptureJPEGPicture_NEW"), 0u);
}

TEST_F(UploadAlarmTest, TheStorageChannelIsFoundByTheCamerasAddressPortAndChannel)
{
    const std::unique_ptr<IAbstractChannel, std::function<void(IAbstractChannel*)>> channel(
        m_marb.CreateAbstractChannelCopy("CH-2"),
        [this](IAbstractChannel* c) { m_marb.DestroyAbstractChannelCopy(c); });
    ASSERT_TRUE(channel);
    EXPECT_EQ(CUploadAlarm::GetChannelNoInStorageServer(channel.get(), kServerLogin), 34u);
    EXPECT_EQ(CUploadAlarm::GetChannelNoInStorageServer(channel.get(), kCameraLogin), 0u)
        << "the camera records nothing";
    Site().ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_EQ(CUploadAlarm::GetChannelNoInStorageServer(channel.get(), kServerLogin), 0u);
}

}  // namespace upload_alarm_test
}  // namespace corvane::test

namespace corvane::test {
namespace upload_alarm_test {

// While a pass waits on a slow storage server, the center and the factories
// go on: they never wait for the pass.
TEST_F(UploadAlarmTest, NothingWaitsForAPassThatWaitsOnTheServer)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    Site().SetCallDelay([&](const std::string& function) {
        if (function != "NVX_UploadFile_V40")
            return;
        std::unique_lock<std::mutex> lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    });
    const CRoadAlarm alarm = ChannelAlarm(1, Picture());
    Begin(alarm);
    std::thread pass([this] { m_uploader.RunCycle(); });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return entered; });
    }

    auto others = std::async(std::launch::async, [&] {
        const bool listed = m_uploader.IsAlarmInList(alarm.GetAlarmID(), kNone, "CH-1");
        const CRoadAlarm next = ChannelAlarm(2, Picture("next"));
        return listed && m_uploader.PushAlarm(&next) && m_uploader.IsAlarmInList(next.GetAlarmID(), kNone, "CH-2");
    });
    const bool answered = others.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    pass.join();
    Site().SetCallDelay(nullptr);
    ASSERT_TRUE(answered) << "a call waited for the pass";
    EXPECT_TRUE(others.get());
    Passes(3);
    EXPECT_EQ(m_uploader.JobCount(), 0u);
    EXPECT_EQ(m_uploader.StoredPictureCount(), 0u);
}

}  // namespace upload_alarm_test
}  // namespace corvane::test
