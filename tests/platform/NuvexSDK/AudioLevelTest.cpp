// The audio input level subscription of the SDK stand-in: levels of the
// channel's pattern on a thread of its own, none after the stop returns.
#include "NuvexSDK/AudioLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

namespace audio_level_test {

using simsite::CSite;
using simsite::DeviceInfo;

constexpr int kLogin = 12;
constexpr std::uint8_t kChannel = 3;

// What the subscriber was told, and on which thread.
struct Levels
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::int32_t> levels;
    std::vector<std::uint32_t> lengths;
    std::thread::id thread;
    bool inCallback = false;

    static void Receive(std::uint32_t, void* buffer, std::uint32_t length, void* user)
    {
        auto* self = static_cast<Levels*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->inCallback = true;
        std::int32_t level = 0;
        std::memcpy(&level, buffer, std::min<std::uint32_t>(length, sizeof level));
        self->levels.push_back(level);
        self->lengths.push_back(length);
        self->thread = std::this_thread::get_id();
        self->inCallback = false;
        self->changed.notify_all();
    }

    void WaitFor(std::size_t n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return levels.size() >= n; });
    }
};

class AudioLevelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, DeviceInfo{"GUID-AUDIO", "Hall", "10.0.0.12", 8000, 1}));
        CSite::Instance()->Config().SetAudioLevelTickMs(1);
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    static std::vector<std::uint8_t> Condition(std::uint8_t channel = kChannel)
    {
        std::vector<std::uint8_t> condition(NVX_AUDIO_VOLUME_COND_SIZE, 0);
        condition[0] = NVX_AUDIO_VOLUME_COND_SIZE;
        condition[4] = channel;
        return condition;
    }
};

TEST_F(AudioLevelTest, LevelsFollowTheChannelsPatternOnAThreadOfTheSubscription)
{
    Levels levels;
    std::vector<std::uint8_t> condition = Condition();
    const int handle = NVX_StartRemoteConfig(kLogin, NVX_GET_AUDIO_INPUT_VOLUME, condition.data(),
                                             NVX_AUDIO_VOLUME_COND_SIZE, &Levels::Receive, &levels);
    ASSERT_NE(handle, -1);
    levels.WaitFor(5);
    ASSERT_TRUE(NVX_StopRemoteConfig(handle));

    std::lock_guard<std::mutex> lock(levels.mutex);
    EXPECT_FALSE(levels.inCallback) << "the stop waited for the running callback";
    EXPECT_NE(levels.thread, std::this_thread::get_id());
    for (std::size_t i = 0; i < levels.levels.size(); ++i) {
        EXPECT_EQ(levels.levels[i], nvx::details::AudioLevelAt(kChannel, i)) << i;
        EXPECT_EQ(levels.lengths[i], 4u) << i;
    }
    const std::size_t atStop = levels.levels.size();
    EXPECT_FALSE(NVX_StopRemoteConfig(handle)) << "a handle ends once";
    EXPECT_EQ(levels.levels.size(), atStop) << "nothing after the stop returned";
}

TEST_F(AudioLevelTest, ThePatternStaysWithinZeroToAHundredAndReachesBoth)
{
    bool zero = false;
    bool hundred = false;
    for (std::uint64_t step = 0; step < 400; ++step) {
        const int level = nvx::details::AudioLevelAt(kChannel, step);
        ASSERT_GE(level, 0) << step;
        ASSERT_LE(level, 100) << step;
        zero = zero || level == 0;
        hundred = hundred || level == 100;
    }
    EXPECT_TRUE(zero && hundred);
}

TEST_F(AudioLevelTest, ASilentSiteReportsNothingAndStopsAtOnce)
{
    CSite::Instance()->Config().SetAudioLevelTickMs(0);
    Levels levels;
    std::vector<std::uint8_t> condition = Condition();
    const int handle = NVX_StartRemoteConfig(kLogin, NVX_GET_AUDIO_INPUT_VOLUME, condition.data(),
                                             NVX_AUDIO_VOLUME_COND_SIZE, &Levels::Receive, &levels);
    ASSERT_NE(handle, -1);
    ASSERT_TRUE(NVX_StopRemoteConfig(handle));
    EXPECT_TRUE(levels.levels.empty());
}

TEST_F(AudioLevelTest, BadStartsFailWithTheirError)
{
    std::vector<std::uint8_t> condition = Condition();
    Levels levels;
    struct Case
    {
        const char* what;
        int login;
        const void* condition;
        std::uint32_t size;
        NVX_RemoteConfigCallBack callback;
        std::uint32_t error;
    } const cases[] = {
        {"unknown login", 99, condition.data(), 68, &Levels::Receive, NVX_ERR_UNKNOWN_LOGIN},
        {"short condition", kLogin, condition.data(), 5, &Levels::Receive, NVX_ERR_PARAMETER},
        {"no condition", kLogin, nullptr, 68, &Levels::Receive, NVX_ERR_PARAMETER},
        {"no callback", kLogin, condition.data(), 68, nullptr, NVX_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NVX_StartRemoteConfig(c.login, NVX_GET_AUDIO_INPUT_VOLUME, c.condition, c.size, c.callback, &levels),
                  -1)
            << c.what;
        EXPECT_EQ(NVX_GetLastError(), c.error) << c.what;
    }
    EXPECT_TRUE(levels.levels.empty());
}

}  // namespace audio_level_test
