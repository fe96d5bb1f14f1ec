#include "DevicePlugins/SiteCall.h"

#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"

#include <utility>

namespace DevicePlugins {

void SetPluginError(std::int32_t code)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, code});
}

bool CallSite(simsite::CSite& site, const std::string& pluginID, const char* operation,
              std::vector<std::string> arguments)
{
    const simsite::Outcome outcome = site.Call(pluginID + "." + operation, std::move(arguments));
    if (outcome.succeed)
        return true;
    FOUNDRY_LOG_WARN(pluginID.c_str(), "%s failed with error %u.", operation, outcome.errorCode);
    SetPluginError(static_cast<std::int32_t>(outcome.errorCode));
    return false;
}

}  // namespace DevicePlugins
