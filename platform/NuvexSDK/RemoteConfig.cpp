#include "NuvexSDK/RemoteConfig.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "NuvexSDK/AudioLevel.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/ManualThermometry.h"
#include "NuvexSDK/QuickConfig.h"
#include "NuvexSDK/ReportThread.h"
#include "NuvexSDK/SdkCall.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "NuvexSDK/SubscriptionTable.h"
#include "NuvexSDK/VehicleInfoQuery.h"
#include "SimulatedSite/Site.h"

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
    }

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
        return m_thread.UnlessStopped([&] { m_callback(NVX_REMOTECONFIG_DATA, &data, sizeof(data), m_user); });
    }

    // False when the subscription was stopped meanwhile.
    bool Sleep()
    {
        const std::chrono::milliseconds tick(LockState().LockTickMs());
        return !m_thread.WaitStopped(tick);
    }

    const std::string m_device;
    const int m_channel;
    const NVX_RemoteConfigCallBack m_callback;
    void* const m_user;
    nvx::details::CReportThread m_thread{[this] { Run(); }};
};

// Lock-time handles count from 0.
nvx::details::CSubscriptionTable<CLockCountdown> g_lockCountdowns(0);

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
    if (!nvx::details::BeginCall(__func__, {std::to_string(loginID), std::to_string(command),
                                            nvx::details::HexText(condition, shown), std::to_string(conditionSize),
                                            nvx::details::PointerText(reinterpret_cast<const void*>(callback)),
                                            nvx::details::PointerText(user)})) {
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
        return nvx::details::FailHandle(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = nvx::details::AnsweringDevice(loginID, command);
    if (!device)
        return -1;
    return g_lockCountdowns.Open(device->guid, *channel, callback, user);
}

bool NVX_StopRemoteConfig(int handle)
{
    if (!nvx::details::BeginCall(__func__, {std::to_string(handle)}))
        return false;
    if (nvx::details::StopStatisticsQuery(handle) || nvx::details::StopVehicleInfoQuery(handle) ||
        nvx::details::StopManualThermometry(handle) || nvx::details::StopQuickConfig(handle) ||
        nvx::details::StopAudioLevel(handle))
        return true;
    return g_lockCountdowns.Close(handle) || nvx::details::Fail(NVX_ERR_UNKNOWN_HANDLE);
}
