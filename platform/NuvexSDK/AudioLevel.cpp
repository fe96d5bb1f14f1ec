#include "NuvexSDK/AudioLevel.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/ReportThread.h"
#include "NuvexSDK/SdkCall.h"
#include "NuvexSDK/SubscriptionTable.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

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
    }

private:
    // A silent channel (tick 0) reports nothing until it is stopped.
    void Run()
    {
        for (std::uint64_t step = 0;; ++step) {
            const int tick = simsite::CSite::Instance()->Config().AudioLevelTickMs();
            if (tick <= 0) {
                m_thread.WaitForStop();
                return;
            }
            if (m_thread.WaitStopped(std::chrono::milliseconds(tick)))
                return;
            std::int32_t level = nvx::details::AudioLevelAt(m_channel, step);
            m_callback(NVX_REMOTECONFIG_DATA, &level, sizeof level, m_user);
        }
    }

    const int m_channel;
    const NVX_RemoteConfigCallBack m_callback;
    void* const m_user;
    nvx::details::CReportThread m_thread{[this] { Run(); }};
};

nvx::details::CSubscriptionTable<CAudioLevelReports> g_audioLevels(kFirstAudioLevelHandle);

}  // namespace

namespace nvx::details {

int AudioLevelAt(int channel, std::uint64_t step)
{
    // A triangle over 0 to 100, each channel at its own phase.
    const std::uint64_t phase = (step * 7 + static_cast<std::uint64_t>(channel) * 13) % 200;
    return static_cast<int>(phase <= 100 ? phase : 200 - phase);
}

int StartAudioLevel(int loginID, const void* condition, std::uint32_t conditionSize, NVX_RemoteConfigCallBack callback,
                    void* user)
{
    if (!condition || !callback || conditionSize < NVX_AUDIO_VOLUME_COND_SIZE)
        return FailHandle(NVX_ERR_PARAMETER);
    std::uint8_t bytes[NVX_AUDIO_VOLUME_COND_SIZE];
    std::memcpy(bytes, condition, sizeof bytes);
    if (!nvx::details::AnsweringDevice(loginID, NVX_GET_AUDIO_INPUT_VOLUME))
        return -1;
    return g_audioLevels.Open(bytes[4], callback, user);
}

bool StopAudioLevel(int handle)
{
    return g_audioLevels.Close(handle);
}

}  // namespace nvx::details
