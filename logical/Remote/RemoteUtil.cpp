#include "logical/Remote/RemoteUtil.h"

#include <cstring>
#include <iterator>

#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"

namespace corvane {

namespace {

struct TimeOutSetting
{
    unsigned int connectTimeoutMs;
    unsigned int networkEnvironment;
};

// By network performance choice.
constexpr TimeOutSetting kTimeOutSettings[] = {{3000, 0}, {15000, 0}, {30000, 1}};

constexpr std::uint32_t kCheckDeviceIntervalMs = 40000;
constexpr std::uint32_t kFailuresBeforeOffline = 3;

bool FailWithSDKError()
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_GetLastError())});
    return false;
}

}  // namespace

bool CRemoteUtil::SetNetWorkTimeOut(ISystemConfig::NetworkPerformance performance)
{
    if (performance < 0 || performance >= static_cast<int>(std::size(kTimeOutSettings)))
        return false;
    const TimeOutSetting& setting = kTimeOutSettings[performance];
    if (!NVX_SetConnectTime(setting.connectTimeoutMs, 0) || !NVX_SetNetworkEnvironment(setting.networkEnvironment))
        return FailWithSDKError();
    return true;
}

bool CRemoteUtil::SetCheckDev()
{
    NVX_CheckDeviceCfg config;
    std::memset(&config, 0, sizeof(config));
    config.checkTimeMs = kCheckDeviceIntervalMs;
    config.failuresOffline = kFailuresBeforeOffline;
    return NVX_SetSDKLocalCfg(NVX_LOCAL_CFG_CHECK_DEVICE, &config) || FailWithSDKError();
}

}  // namespace corvane
