#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// The plug-ins' own error number, reported like a device-SDK number, for a
// device or element that the site does not have.
constexpr std::int32_t kErrorNoSuchDevice = 9001;

// Records code as the calling thread's Foundry last error, as a device-SDK
// error number.
void SetPluginError(std::int32_t code);

// Journals the operation in the site as "<plug-in ID>.<operation>" with its
// arguments and takes the outcome a test scripted for that name. A scripted
// failure is logged, left as the last error and answered false.
bool CallSite(simsite::CSite& site, const std::string& pluginID, const char* operation,
              std::vector<std::string> arguments);

}  // namespace DevicePlugins
