#include "logical/Alarm/AlarmUrlUploader.h"

#include <gtest/gtest.h>

#include <vector>

#include "Alarm/CountingAlarmListener.h"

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
