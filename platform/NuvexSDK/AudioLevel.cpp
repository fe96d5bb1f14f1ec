#include "NuvexSDK/AudioLevel.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

using nvx::details::DeviceAnswers;
using nvx::details::Fail;
using nvx::details::FailHandle;

namespace {

// Apart from the handles of the other subscriptions.
constexpr int kFirstAudioLevelHandle = 5 << 20;

// One open level subscription and the thread that reports its levels.
class CAudioLevelReports
{
public:
    CAudioLevelReports(int channel, NVX_RemoteConfigCallBack callback, void* user)
        : m_channel(channel), m_callback(callback), m_user(user)
    {
        m_thread = std::thread([this] { Run(); });
    }

    // The join waits for a callback that is running.
    ~CAudioLevelReports()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    CAudioLevelReports(const CAudioLevelReports&) = delete;
    CAudioLevelReports& operator=(const CAudioLevelReports&) = delete;

private:
    // A silent channel (tick 0) reports nothing until it is stopped.
    void Run()
    {
        for (std::uint64_t step = 0;; ++step) {
            const int tick = simsite::CSite::Instance()->Config().AudioLevelTickMs();
            std::unique_lock<std::mutex> lock(m_mutex);
            if (tick <= 0) {
                m_wake.wait(lock, [this] { return m_stopped; });
                return;
            }
            if (m_wake.wait_for(lock, std::chrono::milliseconds(tick), [this] { return m_stopped; }))
                return;
            lock.unlock();
            std::int32_t level = nvx::details::AudioLevelAt(m_channel, step);
            m_callback(NVX_REMOTECONFIG_DATA, &level, sizeof level, m_user);
        }
    }

    const int m_channel;
    const NVX_RemoteConfigCallBack m_callback;
    void* const m_user;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    std::thread m_thread;
};

std::mutex g_audioLevelMutex;
std::map<int, std::unique_ptr<CAudioLevelReports>> g_audioLevels;
int g_nextAudioLevelHandle = kFirstAudioLevelHandle;

}  // namespace

namespace nvx::details {

int AudioLevelAt(int channel, std::uint64_t step)
{
    // A triangle over 0 to 100, each channel at its own phase.
    const std::uint64_t phase = (step * 7 + static_cast<std::uint64_t>(channel) * 13) % 200;
    return static_cast<int>(phase <= 100 ? phase : 200 - phase);
}

int StartAudioLevel(int loginID, const void* condition, std::uint32_t conditionSize,
                    NVX_RemoteConfigCallBack callback, void* user)
{
    if (!condition || !callback || conditionSize < NVX_AUDIO_VOLUME_COND_SIZE)
        return FailHandle(NVX_ERR_PARAMETER);
    std::uint8_t bytes[NVX_AUDIO_VOLUME_COND_SIZE];
    std::memcpy(bytes, condition, sizeof bytes);
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    if (!DeviceAnswers(device->guid, NVX_GET_AUDIO_INPUT_VOLUME))
        return -1;
    std::lock_guard<std::mutex> lock(g_audioLevelMutex);
    const int handle = g_nextAudioLevelHandle++;
    g_audioLevels[handle] = std::make_unique<CAudioLevelReports>(bytes[4], callback, user);
    return handle;
}

bool StopAudioLevel(int handle)
{
    std::unique_ptr<CAudioLevelReports> reports;
    {
        std::lock_guard<std::mutex> lock(g_audioLevelMutex);
        const auto found = g_audioLevels.find(handle);
        if (found == g_audioLevels.end())
            return false;
        reports = std::move(found->second);
        g_audioLevels.erase(found);
    }
    // Joined outside the table's lock: a callback may start another subscription.
    reports.reset();
    return true;
}

}  // namespace nvx::details
