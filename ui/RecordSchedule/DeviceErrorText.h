#pragma once

#include <QString>

namespace Corvane {

// The text of the device SDK's last error on this thread, as the client
// controller words it.
QString LastDeviceErrorText();
// The text of a device error code.
QString DeviceErrorText(int code);

}  // namespace Corvane
