#include "Featrix/ThermalFireSacanStart.h"

#include <string>

#include "Featrix/FeatrixXml.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace Featrix {

bool ThermalFireSacanStart::FireSacanStart(int& errorCode, int userID, int channelNo)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    const simsite::Outcome outcome =
        site.Call("ThermalFireSacanStart::FireSacanStart", {std::to_string(userID), std::to_string(channelNo)});
    if (!outcome.succeed) {
        errorCode = static_cast<int>(outcome.errorCode);
    } else if (!site.FindDevice(userID)) {
        errorCode = kNotLoggedIn;
    } else {
        errorCode = kNoError;
        return true;
    }
    FOUNDRY_LOG_WARN(details::kFeatrixLogger, "Login %d channel %d: the fire scan did not restart (error %d).", userID,
                     channelNo, errorCode);
    return false;
}

}  // namespace Featrix
