#include "NuvexSDK/RemoteConfig.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "NuvexSDK/EventRecords.h"
#include "SimulatedSite/Site.h"

namespace remote_config_test {

using simsite::CSite;
using simsite::DeviceInfo;
using simsite::Outcome;

constexpr int kLogin = 7;
constexpr char kGuid[] = "GUID-PTZ";
constexpr int kChannel = 2;

// What a subscriber was told, with a way to wait for the last report.
struct Reports
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::uint32_t> seconds;
    bool inCallback = false;

    static void Receive(std::uint32_t type, void* buffer, std::uint32_t length, void* user)
    {
        auto* self = static_cast<Reports*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->inCallback = true;
        if (type == NVX_REMOTECONFIG_DATA && length == sizeof(tagNVX_PTZ_LOCKTIME))
            self->seconds.push_back(static_cast<tagNVX_PTZ_LOCKTIME*>(buffer)->dwTime);
        self->inCallback = false;
        self->changed.notify_all();
    }

    // Waits for the report of 0 (or n reports); an event, not a clock, ends the wait.
    void WaitFor(std::size_t n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return seconds.size() >= n || (!seconds.empty() && seconds.back() == 0); });
    }

    std::vector<std::uint32_t> Seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seconds;
    }
};

class RemoteConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLogin, DeviceInfo{kGuid, "Dome", "10.0.0.9", 8000, 4}));
        Site()->Config().SetLockTickMs(0);
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    // Writes the lock record as another client would.
    static void WriteLock(std::uint8_t lock)
    {
        tagNVX_PTZ_LOCKCFG record{};
        record.dwSize = sizeof record;
        record.byWorkMode = lock;
        ASSERT_TRUE(NVX_SetDVRConfig(kLogin, 3288, kChannel, &record, sizeof record));
    }

    static int Start(Reports& reports, std::uint32_t channel = kChannel)
    {
        tagNVX_PTZ_LOCKTIME_COND condition{};
        condition.dwSize = sizeof condition;
        condition.dwChannel = channel;
        return NVX_StartRemoteConfig(kLogin, NVX_GET_PTZ_LOCK_TIME, &condition, sizeof condition, &Reports::Receive,
                                     &reports);
    }
};

TEST_F(RemoteConfigTest, AHeldLockCountsDownToZeroAndIsThenReleased)
{
    Site()->Config().SetPtzLockSeconds(3);
    WriteLock(1);
    EXPECT_EQ(Site()->Config().PtzLockLeft(kGuid, kChannel), 3);

    Reports reports;
    const int handle = Start(reports);
    ASSERT_GE(handle, 0);
    reports.WaitFor(100);
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));
    EXPECT_EQ(reports.Seen(), (std::vector<std::uint32_t>{3, 2, 1, 0})) << "nothing is reported after the 0";

    tagNVX_PTZ_LOCKCFG record{};
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, 3287, kChannel, &record, sizeof record, &returned));
    EXPECT_EQ(record.byWorkMode, 0) << "the expired lock reads as unlocked";
    EXPECT_EQ(Site()->Config().PtzLockLeft(kGuid, kChannel), 0);
}

TEST_F(RemoteConfigTest, AChannelWithoutALockReportsZeroOnce)
{
    WriteLock(1);
    WriteLock(0);
    Reports reports;
    const int handle = Start(reports, kChannel);
    ASSERT_GE(handle, 0);
    reports.WaitFor(1);
    EXPECT_TRUE(NVX_StopRemoteConfig(handle));
    EXPECT_EQ(reports.Seen(), (std::vector<std::uint32_t>{0}));
}

TEST_F(RemoteConfigTest, NoCallbackRunsAfterStopReturns)
{
    Site()->Config().SetPtzLockSeconds(1000000);
    WriteLock(1);
    Reports reports;
    const int handle = Start(reports);
    ASSERT_GE(handle, 0);
    reports.WaitFor(5);
    ASSERT_TRUE(NVX_StopRemoteConfig(handle));
    const std::vector<std::uint32_t> seen = reports.Seen();
    {
        std::lock_guard<std::mutex> lock(reports.mutex);
        EXPECT_FALSE(reports.inCallback);
    }
    EXPECT_EQ(reports.Seen(), seen);
    EXPECT_GT(Site()->Config().PtzLockLeft(kGuid, kChannel), 0) << "stopping watching does not unlock";

    EXPECT_FALSE(NVX_StopRemoteConfig(handle)) << "a stopped handle is unknown";
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_HANDLE);
}

TEST_F(RemoteConfigTest, AStopWakesASubscriptionBetweenTicks)
{
    Site()->Config().SetLockTickMs(24 * 3600 * 1000);  // the next tick never comes in this test
    WriteLock(1);
    Reports reports;
    const int handle = Start(reports);
    ASSERT_GE(handle, 0);
    reports.WaitFor(1);
    ASSERT_TRUE(NVX_StopRemoteConfig(handle));
    EXPECT_EQ(reports.Seen(), (std::vector<std::uint32_t>{180}));
}

TEST_F(RemoteConfigTest, RefusedStartsGiveMinusOneAndTheLastError)
{
    Reports reports;
    tagNVX_PTZ_LOCKTIME_COND condition{72, kChannel, {}};
    struct Case
    {
        const char* what;
        int login;
        std::uint32_t command;
        const void* condition;
        std::uint32_t size;
        NVX_RemoteConfigCallBack callback;
        std::uint32_t error;
    };
    const Case cases[] = {
        {"unknown command", kLogin, 3291, &condition, 72, &Reports::Receive, NVX_ERR_PARAMETER},
        {"no condition", kLogin, 3290, nullptr, 72, &Reports::Receive, NVX_ERR_PARAMETER},
        {"short condition", kLogin, 3290, &condition, 7, &Reports::Receive, NVX_ERR_PARAMETER},
        {"no callback", kLogin, 3290, &condition, 72, nullptr, NVX_ERR_PARAMETER},
        {"unknown login", 40, 3290, &condition, 72, &Reports::Receive, NVX_ERR_UNKNOWN_LOGIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NVX_StartRemoteConfig(c.login, c.command, c.condition, c.size, c.callback, &reports), -1);
        EXPECT_EQ(NVX_GetLastError(), c.error);
    }

    Site()->ScriptOutcome("NVX_StartRemoteConfig", Outcome::Failure(44));
    EXPECT_EQ(Start(reports), -1);
    EXPECT_EQ(NVX_GetLastError(), 44u);
    Site()->Config().SetFault(kGuid, NVX_GET_PTZ_LOCK_TIME, {23, 0});
    EXPECT_EQ(Start(reports), -1);
    EXPECT_EQ(NVX_GetLastError(), 23u);
    EXPECT_TRUE(reports.Seen().empty());
    EXPECT_EQ(Site()->GetCalls("NVX_StartRemoteConfig").size(), std::size(cases) + 2);

    EXPECT_FALSE(NVX_StopRemoteConfig(12345));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_HANDLE);
}

}  // namespace remote_config_test
