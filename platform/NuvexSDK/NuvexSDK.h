#pragma once

#include <cstdint>

// The device network SDK: C-style calls that act on the simulated device site.
// Every call is journalled in the site with its arguments and takes the
// outcome a test scripted for it; a scripted failure sets the last error to
// the scripted code and changes nothing.

// Error codes of NVX_GetLastError.
constexpr std::uint32_t NVX_ERR_NONE = 0;
constexpr std::uint32_t NVX_ERR_PARAMETER = 1;           // null, out-of-range or unknown argument
constexpr std::uint32_t NVX_ERR_UNKNOWN_LOGIN = 2;       // no device is logged in under the login ID
constexpr std::uint32_t NVX_ERR_UNKNOWN_HANDLE = 3;      // no broadcast member has the handle
constexpr std::uint32_t NVX_ERR_AUDIO_NOT_STARTED = 4;   // the local audio capture is not running
constexpr std::uint32_t NVX_ERR_AUDIO_BUSY = 5;          // the local audio capture runs already

// Local configuration types of NVX_SetSDKLocalCfg / NVX_GetSDKLocalCfg.
constexpr int NVX_LOCAL_CFG_CHECK_DEVICE = 10;  // NVX_CheckDeviceCfg
constexpr int NVX_LOCAL_CFG_GENERAL = 20;       // tagNVX_SDKLOCAL_CFG

// How the SDK decides that a device went offline.
struct NVX_CheckDeviceCfg
{
    std::uint32_t checkTimeMs;      // interval of the online check
    std::uint32_t failuresOffline;  // network failures before a device counts as offline
    std::uint8_t reserved[256];
};

// The SDK's general local configuration: byte 0 switches the key solution on,
// byte 3 holds its number; bytes 384 to 511 are the key field.
struct tagNVX_SDKLOCAL_CFG
{
    std::uint8_t bytes[512];
};

static_assert(sizeof(NVX_CheckDeviceCfg) == 264, "online-check record: two values and 256 bytes");
static_assert(sizeof(tagNVX_SDKLOCAL_CFG) == 512, "general local configuration: 512 bytes");

// Voice data of the local audio capture; may be null when the caller does not want it.
using NVX_VoiceDataCallBack = void (*)(const char* data, std::uint32_t size, void* user);

// The code of the calling thread's last failing call; NVX_ERR_NONE after a success.
std::uint32_t NVX_GetLastError();

// Start and stop of the SDK; NVX_Init is false when the SDK cannot start.
bool NVX_Init();
bool NVX_Cleanup();
// The SDK's own log: level 0 (off) to 3 (most detail), the directory it
// writes into (null is refused), and whether the SDK deletes its old log
// files itself.
bool NVX_SetLogToFile(int level, const char* directory, bool autoDelete);

// Connect time-out in milliseconds and further connection attempts.
bool NVX_SetConnectTime(unsigned int timeoutMs, unsigned int tries);
// 0 local network, 1 wide-area network.
bool NVX_SetNetworkEnvironment(unsigned int environment);

// Copies the record of the configuration type (NVX_LOCAL_CFG_*) into or out
// of the SDK. Reading a type never written gives a zeroed record.
bool NVX_SetSDKLocalCfg(int type, const void* data);
bool NVX_GetSDKLocalCfg(int type, void* data);
// The general record whole: the same record as type NVX_LOCAL_CFG_GENERAL.
bool NVX_SetSDKLocalConfig(const tagNVX_SDKLOCAL_CFG* config);
bool NVX_GetSDKLocalConfig(tagNVX_SDKLOCAL_CFG* config);

// Voice broadcast: start and stop the local audio capture, and add or remove
// the devices that receive it. NVX_AddDVR_V30 returns the member's handle, or
// -1 on failure.
bool NVX_ClientAudioStart_V30(NVX_VoiceDataCallBack callback, void* user);
bool NVX_ClientAudioStop();
int NVX_AddDVR_V30(int loginID, int channel);
bool NVX_DelDVR_V30(int handle);
