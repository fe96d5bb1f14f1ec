#pragma once

#include "logical/PublicInterface/ISystemConfig.h"

namespace corvane {

// Applies the client's network settings to the device SDK.
class CRemoteUtil
{
public:
    // Connect time-out and network environment for the choice. False for a
    // value outside the choices (nothing set, no last error) and, with the
    // SDK's code as last error (kind 1), when the SDK refuses a setting.
    static bool SetNetWorkTimeOut(ISystemConfig::NetworkPerformance performance);

    // The SDK's online check: every 40000 ms, offline after 3 failures.
    // False, with the SDK's code as last error, when the SDK refuses it.
    static bool SetCheckDev();
};

}  // namespace corvane
