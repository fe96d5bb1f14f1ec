#pragma once

#include <cstdint>
#include <string>

namespace lbx {

// The device-access layer's clock setting of one device of the maker, named
// by its GUID: the device's clock takes the workstation's present time (the
// simulated site's clock). The call is journalled in the site and takes the
// outcome a test scripted for it.
class DeviceSyncTime
{
public:
    // Both 0 on success; otherwise module 1 and a device SDK error number.
    struct ErrorPair
    {
        std::int32_t module = 0;
        std::int32_t code = 0;
    };

    // Fails with NVX_ERR_PARAMETER for a GUID no device has, with
    // NVX_ERR_UNKNOWN_LOGIN for a device that is not logged in, and with the
    // scripted code on a scripted failure or a device whose clock write (432)
    // is faulted on the site; a failure changes no clock.
    static void RequestSyncTime(ErrorPair& error, const std::string& deviceGUID);
};

}  // namespace lbx
