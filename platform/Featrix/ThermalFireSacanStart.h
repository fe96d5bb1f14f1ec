#pragma once

namespace Featrix {

// Restarts the fire scan of a thermal camera that stopped scanning after a
// fire-detection alarm and waits for the operator. The simulated site
// answers (and journals) the call as "ThermalFireSacanStart::FireSacanStart"
// with the login ID and channel number.
class ThermalFireSacanStart
{
public:
    // Error codes besides those a test scripts for the call.
    static constexpr int kNoError = 0;
    // No device is logged in under the login ID.
    static constexpr int kNotLoggedIn = 2;

    // False, with the device's error code, when the scan did not restart.
    static bool FireSacanStart(int& errorCode, int userID, int channelNo);
};

}  // namespace Featrix
