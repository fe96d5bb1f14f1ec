#include "logical/Alarm/AlarmUrlUploader.h"

#include <gtest/gtest.h>

#include <vector>

#include "Alarm/CountingAlarmListener.h"
#include "Alarm/PictureRoadTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace alarm_url_uploader_test {

constexpr std::uint32_t kNoPulse = 0xFFFFFFFF;

TEST(AlarmUrlUploaderTest, EachRegistrationIsRemovedOnce)
{
    const struct
    {
        const char* what;
        int registrations;
    } cases[] = {
        {"never registered", 0},
        {"registered once", 1},
        {"registered twice", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CAlarmUrlUploader uploader;
        CCountingAlarmListener listener;
        CCountingAlarmListener other;
        ASSERT_TRUE(uploader.RegisterListener(&other));
        for (int i = 0; i < c.registrations; ++i)
            ASSERT_TRUE(uploader.RegisterListener(&listener));

        for (int i = 0; i < c.registrations; ++i)
            EXPECT_TRUE(uploader.UnregisterListener(&listener));
        EXPECT_FALSE(uploader.UnregisterListener(&listener));
        EXPECT_TRUE(uploader.UnregisterListener(&other)) << "the other listener stays registered";
    }
}

TEST(AlarmUrlUploaderTest, NullListenersAreRefused)
{
    CAlarmUrlUploader uploader;
    EXPECT_FALSE(uploader.RegisterListener(nullptr));
    EXPECT_FALSE(uploader.UnregisterListener(nullptr));
}

TEST(AlarmUrlUploaderTest, TakesBeginsOnlyWhileStartedAndForwardsNothingForThem)
{
    CAlarmUrlUploader uploader;
    CCountingAlarmListener listener;
    ASSERT_TRUE(uploader.RegisterListener(&listener));
    const std::vector<IAlarmListener*> waiting{&listener};

    EXPECT_FALSE(uploader.PushBeginAlarm(1, kNoPulse, 7, 1000, waiting)) << "not started yet";
    uploader.InitAlarmUrlUploader();
    EXPECT_TRUE(uploader.PushBeginAlarm(1, kNoPulse, 7, 1000, waiting));
    EXPECT_TRUE(uploader.PushBeginAlarm(1, 2, 7, 1001, waiting));
    uploader.UninitAlarmUrlUploader();
    EXPECT_FALSE(uploader.PushBeginAlarm(2, kNoPulse, 7, 1002, waiting));

    EXPECT_EQ(listener.Calls(), 0);
    EXPECT_TRUE(uploader.UnregisterListener(&listener)) << "listeners stay registered after the stop";
}

}  // namespace alarm_url_uploader_test
}  // namespace corvane::test

namespace corvane::test {
namespace alarm_url_pairing_test {

constexpr std::uint32_t kNoPulse = 0xFFFFFFFF;

// A listener that, inside SetAlarmUrl, calls back into the forwarder: that
// must neither deadlock nor reach it again once it is unregistered.
class CReentrantListener : public CRecordingAlarmListener
{
public:
    explicit CReentrantListener(CAlarmUrlUploader& forwarder) : m_forwarder(forwarder) {}
    void SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t time, const std::string& channelGUID,
                     const std::string& url, std::uint32_t kind) override
    {
        CRecordingAlarmListener::SetAlarmUrl(alarmID, pulseNo, time, channelGUID, url, kind);
        m_forwarder.PushAlarmUrl(alarmID + 1, pulseNo, channelGUID, "late");
        m_forwarder.UnregisterListener(this);
    }

private:
    CAlarmUrlUploader& m_forwarder;
};

class AlarmUrlPairingTest : public PictureRoadTest
{
protected:
    std::vector<AlarmEvent> UrlEvents()
    {
        std::vector<AlarmEvent> urls;
        for (const AlarmEvent& event : m_listener.Take())
            if (event.kind == AlarmEvent::Url)
                urls.push_back(event);
        return urls;
    }
};

TEST_F(AlarmUrlPairingTest, AUrlMeetsItsBeginWhicheverComesFirst)
{
    ASSERT_TRUE(m_forwarder.PushAlarmUrl(1, kNoPulse, "CH-1", "u1"));
    m_forwarder.RunCycle();
    EXPECT_TRUE(UrlEvents().empty()) << "no begin yet";
    ASSERT_TRUE(m_forwarder.PushBeginAlarm(1, kNoPulse, CameraID(1), 900, {}));
    m_forwarder.RunCycle();
    auto urls = UrlEvents();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].url, "u1");
    EXPECT_EQ(urls[0].pulseNo, kNoPulse);
    EXPECT_EQ(urls[0].objectGUID, "CH-1");

    // Two URLs of one key and one begin: the first goes, the second waits.
    const CRoadAlarm alarm = ChannelAlarm(2, Picture());
    ASSERT_TRUE(m_uploader.PushAlarm(&alarm));
    ASSERT_TRUE(m_forwarder.PushBeginAlarm(alarm.GetAlarmID(), kNoPulse, CameraID(2), 901, {}));
    m_forwarder.PushAlarmUrl(alarm.GetAlarmID(), kNoPulse, "CH-2", "first");
    m_forwarder.PushAlarmUrl(alarm.GetAlarmID(), kNoPulse, "CH-2", "second");
    m_forwarder.RunCycle();
    urls = UrlEvents();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].url, "first");
    EXPECT_EQ(m_forwarder.WaitingUrlCount(), 1u);
    EXPECT_EQ(m_forwarder.WaitingBeginCount(), 0u);
    m_uploader.FreePic(alarm.GetAlarmPicID());
}

TEST_F(AlarmUrlPairingTest, ABeginTheUploaderHoldsNoJobOfIsRefused)
{
    EXPECT_FALSE(m_forwarder.PushBeginAlarm(77, 3, CameraID(1), 900, {}));
    EXPECT_TRUE(m_forwarder.PushBeginAlarm(77, 3, 999999, 900, {})) << "an unknown camera is accepted, nothing kept";
    EXPECT_EQ(m_forwarder.WaitingBeginCount(), 0u);
}

// Records that age out in one pass are one burst: the first is logged, the
// others counted in one line once a pass drops none.
TEST_F(AlarmUrlPairingTest, RecordsThatWaitTooLongAreDroppedAndLoggedOnceABurst)
{
    const struct
    {
        const char* what;
        std::uint32_t orphans;
        const char* counted;
    } cases[] = {
        {"one orphan", 1, nullptr},
        {"a URL and a begin", 2, "1 more records dropped unpaired: they waited too long."},
        {"a thousand", 1000, "999 more records dropped unpaired: they waited too long."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_forwarder.PushAlarmUrl(1, 1, "CH-1", "orphan");
        const CRoadAlarm alarm = ChannelAlarm(1, Picture());
        ASSERT_TRUE(m_uploader.PushAlarm(&alarm));
        if (c.orphans > 1) {
            ASSERT_TRUE(m_forwarder.PushBeginAlarm(alarm.GetAlarmID(), kNoPulse, CameraID(1), 900, {}));
        }
        for (std::uint32_t i = 2; i < c.orphans; ++i)
            m_forwarder.PushAlarmUrl(1000 + i, 1, "CH-1", "orphan");
        m_now += CAlarmUrlUploader::kMaxWaitSeconds - 1;
        m_forwarder.RunCycle();
        EXPECT_EQ(m_forwarder.WaitingUrlCount() + m_forwarder.WaitingBeginCount(), c.orphans);

        LogCapture log;
        m_now += 1;
        m_forwarder.RunCycle();
        EXPECT_EQ(m_forwarder.WaitingUrlCount() + m_forwarder.WaitingBeginCount(), 0u);
        EXPECT_EQ(m_forwarder.WaitingBytes(), 0u);
        EXPECT_TRUE(log.Contains("Picture url of alarm 1, pulse 1 dropped unpaired: it waited too long."));
        EXPECT_EQ(log.Count("dropped unpaired"), 1u) << "the others of the burst wait for the count";

        m_forwarder.RunCycle();
        EXPECT_EQ(log.Count("dropped unpaired"), c.counted ? 2u : 1u);
        if (c.counted) {
            EXPECT_TRUE(log.Contains(c.counted)) << log.Text();
        }
        m_uploader.FreePic(alarm.GetAlarmPicID());
    }
}

// A URL of an alarm with many pictures runs to kilobytes: the bound counts
// the bytes the records hold, and an overflow is told once, then counted.
TEST_F(AlarmUrlPairingTest, WaitingRecordsAreBoundedByTheirBytesAndTheirDropsToldOnceABurst)
{
    const std::string longUrl(16 * 1024, 'u');
    constexpr std::uint32_t kPushed = 1000;  // 16 MiB of URLs
    LogCapture log;
    for (std::uint32_t i = 0; i < kPushed; ++i)
        m_forwarder.PushAlarmUrl(i, 1, "CH-1", longUrl);
    const std::size_t kept = m_forwarder.WaitingUrlCount();
    EXPECT_LE(kept * longUrl.size(), CAlarmUrlUploader::kMaxWaitingBytes);
    EXPECT_LE(m_forwarder.WaitingBytes(), CAlarmUrlUploader::kMaxWaitingBytes);
    EXPECT_GT(kept, kPushed / 3) << "most of the bound holds URLs";
    EXPECT_TRUE(log.Contains("Picture url of alarm 0, pulse 1 dropped unpaired: more records wait than are kept."));
    EXPECT_EQ(log.Count("dropped unpaired"), 1u) << "one line for the whole burst";

    ASSERT_TRUE(m_forwarder.PushBeginAlarm(kPushed - 1, 1, CameraID(1), 900, {}));
    m_forwarder.RunCycle();
    EXPECT_EQ(UrlEvents().size(), 1u) << "the newest still pairs";
    // The pairing made room: the next record is taken without a drop, and the burst is counted.
    m_forwarder.PushAlarmUrl(kPushed, 1, "CH-1", "u");
    EXPECT_EQ(log.Count("dropped unpaired"), 2u);
    EXPECT_TRUE(log.Contains(std::to_string(kPushed - kept - 1) +
                             " more records dropped unpaired: more records wait than are kept."))
        << log.Text();
}

// Records paired within the waiting time leave their arrivals for ageing;
// a busy site pairs more than the bound holds in that time.
TEST_F(AlarmUrlPairingTest, ArrivalsOfPairedRecordsStayWithinTheBound)
{
    LogCapture log;
    // Each pair leaves two arrivals of more than 32 bytes: twice the bound.
    constexpr std::uint32_t kPairs = CAlarmUrlUploader::kMaxWaitingBytes / 32;
    for (std::uint32_t i = 0; i < kPairs; ++i) {
        m_forwarder.PushAlarmUrl(i, 1, "CH-1", "u");
        ASSERT_TRUE(m_forwarder.PushBeginAlarm(i, 1, CameraID(1), 900, {}));
        if (i % 1000 == 999)
            m_forwarder.RunCycle();
    }
    m_forwarder.RunCycle();
    EXPECT_LE(m_forwarder.WaitingBytes(), CAlarmUrlUploader::kMaxWaitingBytes);
    EXPECT_LT(m_forwarder.ArrivalCount(), 2 * kPairs);
    EXPECT_EQ(UrlEvents().size(), kPairs);
    EXPECT_FALSE(log.Contains("dropped unpaired")) << "only arrivals of paired records went";
}

TEST_F(AlarmUrlPairingTest, AListenerMayCallBackFromSetAlarmUrlAndHearsNothingOnceGone)
{
    CReentrantListener reentrant(m_forwarder);
    ASSERT_TRUE(m_forwarder.RegisterListener(&reentrant));
    m_forwarder.PushAlarmUrl(1, 1, "CH-1", "u1");
    m_forwarder.PushAlarmUrl(2, 1, "CH-1", "u2");
    ASSERT_TRUE(m_forwarder.PushBeginAlarm(1, 1, CameraID(1), 900, {}));
    ASSERT_TRUE(m_forwarder.PushBeginAlarm(2, 1, CameraID(1), 900, {}));

    m_forwarder.RunCycle();

    EXPECT_EQ(reentrant.Take().size(), 1u) << "it unregistered itself inside its first call";
    EXPECT_EQ(UrlEvents().size(), 2u) << "the other listener hears both";
    EXPECT_FALSE(m_forwarder.UnregisterListener(&reentrant));
    EXPECT_EQ(m_forwarder.WaitingUrlCount(), 1u) << "the URL pushed from inside the call waits";
}

}  // namespace alarm_url_pairing_test
}  // namespace corvane::test
