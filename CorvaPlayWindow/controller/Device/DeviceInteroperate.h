#pragma once

#include <string>

namespace CorvaPlayWindow {

// Calls that act on a device itself rather than on one of its streams.
class DeviceInteroperate
{
public:
    // Has the device-access layer set the clock of the maker's device with
    // that GUID to the workstation's present time. False at once for an empty
    // GUID; false with the client's last error set to the layer's error pair
    // when the layer refuses.
    static bool CheckDeviceTime(const std::string& deviceGUID);
    // Writes the workstation's local time to the device logged in under the
    // SDK login ID. False at once for -1; false with the SDK's error as the
    // client's last error when the device refuses.
    static bool CheckDeviceTimeEx(int userID);
};

}  // namespace CorvaPlayWindow
