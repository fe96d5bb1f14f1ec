#pragma once

#include <string>

class QString;
class QWidget;

// Logs one of the maker's devices in and waits for it behind the modal
// "Processing..." dialog, as the import page and its capture list do before
// they use a device that is not logged in.
namespace device_login_wait {

// The login identifier; -1 when the login failed, told with the client
// controller's last error and failureText.
int WaitForDeviceLogin(QWidget* parent, const std::string& deviceGUID, const QString& failureText);

}  // namespace device_login_wait
