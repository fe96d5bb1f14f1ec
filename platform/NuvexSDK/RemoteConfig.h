#pragma once

#include <cstdint>

// Subscriptions to what a device reports over time. The callback runs on a
// thread of the SDK with the report type, its buffer and length, and the
// user pointer given at the start. The statistics queries of
// NuvexSDK/StatisticsQuery.h take no callback: their records are pulled.
using NVX_RemoteConfigCallBack = void (*)(std::uint32_t type, void* buffer, std::uint32_t length, void* user);

constexpr std::uint32_t NVX_REMOTECONFIG_STATUS = 0;
constexpr std::uint32_t NVX_REMOTECONFIG_DATA = 2;

// The seconds left of a channel's PTZ lock: condition tagNVX_PTZ_LOCKTIME_COND,
// reports tagNVX_PTZ_LOCKTIME counting down a second a tick (the site's
// lock tick), the last one 0.
constexpr std::uint32_t NVX_GET_PTZ_LOCK_TIME = 3290;

// A storage server's quick configuration of its disks: no condition, no
// callback; its progress is read with NVX_GetRemoteConfigState, one state
// code of the site's script per read (the last one stays).
constexpr std::uint32_t NVX_SET_STORAGE_QUICK_CONFIG = 3380;

// A handle for NVX_StopRemoteConfig, or -1 with the last error set.
int NVX_StartRemoteConfig(int loginID, std::uint32_t command, const void* condition, std::uint32_t conditionSize,
                          NVX_RemoteConfigCallBack callback, void* user);
// Ends the subscription and waits for its thread: no callback runs after it
// returns. Must not be called from the callback. False for an unknown handle.
bool NVX_StopRemoteConfig(int handle);
// The state code of a quick configuration (1000 done, 1002 and others
// failed, 1003 to 1008 and 1030 to 1033 in progress). False for an unknown
// handle or a null state.
bool NVX_GetRemoteConfigState(int handle, std::uint32_t* state);
