#pragma once

#include <cstdint>

class QByteArray;
struct tagNVX_SDKLOCAL_CFG;

namespace corvane {

// Brings up the maker's device libraries, their logs, the custom limits and
// the logical services, in that order. language, cmsPort and amsPort go to
// the device-access layer; the six limits (all bits set keeps a built-in
// limit) and the application name (null or empty keeps the built-in one) go
// to CCustomConfig::Init. False when the layer runs already or the device SDK
// cannot start; then nothing has been started. Called once, on the GUI thread.
bool InitLogical(std::int32_t language, std::int32_t cmsPort, std::int32_t amsPort, std::uint64_t maxGroups,
                 std::uint64_t maxCameras, std::uint64_t maxCamerasPerGroup, std::uint64_t maxStreamMediaServers,
                 std::uint64_t maxStorageServers, std::uint64_t maxUsers, const char* appName);

// Takes down what InitLogical brought up, in the reverse order, and the group
// manager with it. False, calling nothing, when the layer does not run.
bool UninitLogical();

// Applies a device-SDK key solution to the SDK's local configuration record:
// byte 0 says whether a solution is chosen (number not 0), byte 3 holds the
// number's low byte, and the key field is cleared when the solution has key
// bytes. The key bytes themselves are never written into the record.
void InitEncpyKey(tagNVX_SDKLOCAL_CFG& config, const QByteArray& key, int number);

}  // namespace corvane
