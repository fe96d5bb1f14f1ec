#pragma once

#include <string>

class QWidget;

namespace corvane {

// What the client offers a device page for one of the maker's devices that
// is online: its network, system-parameter and server-authentication
// settings over the device's login. GUI thread only; the client owns the
// tools and keeps them as long as the device pages it hands them to.
class IDeviceSettingsTools
{
public:
    virtual ~IDeviceSettingsTools() = default;

    // Opens the device's settings modally on parent and returns once they close.
    virtual void OpenDeviceSettings(int loginHandle, const std::string& deviceGUID, QWidget* parent) = 0;
};

}  // namespace corvane
