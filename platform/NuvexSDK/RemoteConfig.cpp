#include "NuvexSDK/RemoteConfig.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "NuvexSDK/AudioLevel.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/ManualThermometry.h"
#include "NuvexSDK/QuickConfig.h"
#include "NuvexSDK/SdkCall.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "NuvexSDK/VehicleInfoQuery.h"
#include "SimulatedSite/Site.h"

using nvx::details::BeginCall;
using nvx::details::DeviceAnswers;
using nvx::details::Fail;
using nvx::details::FailHandle;
using nvx::details::HexText;
using nvx::details::PointerText;

namespace {

simsite::CDeviceConfig& LockState()
{
    return simsite::CSite::Instance()->Config();
}

// One open lock-time subscription and the thread that reports it.
class CLockCountdown
{
public:
    CLockCountdown(std::string device, int channel, NVX_RemoteConfigCallBack callback, void* user)
        : m_device(std::move(device)), m_channel(channel), m_callback(callback), m_user(user)
    {
        m_thread = std::thread([this] { Run(); });
    }

    ~CLockCountdown()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    CLockCountdown(const CLockCountdown&) = delete;
    CLockCountdown& operator=(const CLockCountdown&) = delete;

private:
    // Reports the seconds left, then one a tick until the report of 0.
    void Run()
    {
        int left = LockState().PtzLockLeft(m_device, m_channel);
        while (Report(left) && left > 0) {
            if (!Sleep())
                return;
            left = LockState().TickPtzLock(m_device, m_channel);
        }
    }

    bool Report(int left)
    {
        tagNVX_PTZ_LOCKTIME data{};
        data.dwSize = sizeof(data);
        data.dwTime = static_cast<std::uint32_t>(left);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return false;
        m_callback(NVX_REMOTECONFIG_DATA, &data, sizeof(data), m_user);
        return true;
    }

    // False when the subscription was stopped meanwhile.
    bool Sleep()
    {
        const std::chrono::milliseconds tick(LockState().LockTickMs());
        std::unique_lock<std::mutex> lock(m_mutex);
        return !m_wake.wait_for(lock, tick, [this] { return m_stopped; });
    }

    const std::string m_device;
    const int m_channel;
    const NVX_RemoteConfigCallBack m_callback;
    void* const m_user;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    std::thread m_thread;
};

std::mutex g_subscriptionsMutex;
std::map<int, std::unique_ptr<CLockCountdown>> g_subscriptions;
int g_nextHandle = 0;

std::optional<int> LockTimeChannel(const void* condition, std::uint32_t conditionSize)
{
    tagNVX_PTZ_LOCKTIME_COND lockCondition{};
    if (!condition || conditionSize < offsetof(tagNVX_PTZ_LOCKTIME_COND, byRes))
        return std::nullopt;
    std::memcpy(&lockCondition, condition, offsetof(tagNVX_PTZ_LOCKTIME_COND, byRes));
    return static_cast<int>(lockCondition.dwChannel);
}

}  // namespace

int NVX_StartRemoteConfig(int loginID, std::uint32_t command, const void* condition, std::uint32_t conditionSize,
                          NVX_RemoteConfigCallBack callback, void* user)
{
    const std::size_t shown = std::min<std::size_t>(conditionSize, sizeof(tagNVX_PTZ_LOCKTIME_COND));
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(command), HexText(condition, shown),
                              std::to_string(conditionSize), PointerText(reinterpret_cast<const void*>(callback)),
                              PointerText(user)})) {
        return -1;
    }
    if (nvx::details::IsStatisticsQuery(command))
        return nvx::details::StartStatisticsQuery(loginID, command, condition, conditionSize, callback != nullptr);
    if (command == NVX_GET_VEHICLE_INFO)
        return nvx::details::StartVehicleInfoQuery(loginID, condition, conditionSize, callback, user);
    if (command == NVX_GET_MANUALTHERM_INFO)
        return nvx::details::StartManualThermometry(loginID, condition, conditionSize, callback, user);
    if (command == NVX_SET_STORAGE_QUICK_CONFIG)
        return nvx::details::StartQuickConfig(loginID);
    if (command == NVX_GET_AUDIO_INPUT_VOLUME)
        return nvx::details::StartAudioLevel(loginID, condition, conditionSize, callback, user);
    const std::optional<int> channel = LockTimeChannel(condition, conditionSize);
    if (command != NVX_GET_PTZ_LOCK_TIME || !channel || !callback)
        return FailHandle(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    if (!DeviceAnswers(device->guid, command))
        return -1;
    std::lock_guard<std::mutex> lock(g_subscriptionsMutex);
    const int handle = g_nextHandle++;
    g_subscriptions[handle] = std::make_unique<CLockCountdown>(device->guid, *channel, callback, user);
    return handle;
}

bool NVX_StopRemoteConfig(int handle)
{
    if (!BeginCall(__func__, {std::to_string(handle)}))
        return false;
    if (nvx::details::StopStatisticsQuery(handle) || nvx::details::StopVehicleInfoQuery(handle) ||
        nvx::details::StopManualThermometry(handle) || nvx::details::StopQuickConfig(handle) ||
        nvx::details::StopAudioLevel(handle))
        return true;
    std::unique_ptr<CLockCountdown> subscription;
    {
        std::lock_guard<std::mutex> lock(g_subscriptionsMutex);
        const auto found = g_subscriptions.find(handle);
        if (found == g_subscriptions.end())
            return Fail(NVX_ERR_UNKNOWN_HANDLE);
        subscription = std::move(found->second);
        g_subscriptions.erase(found);
    }
    // Joins the thread outside the table's lock: its callback may start another subscription.
    subscription.reset();
    return true;
}
