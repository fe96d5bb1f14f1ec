#pragma once

class QWidget;

namespace corvane {
class ICamera;
}

namespace Corvane {

// Opens the remote configuration of the camera's device at the camera's
// channel once the operator's device-configuration right on that device is
// confirmed; a cloud camera's opens through its cloud account.
void ShowCameraRemoteConfig(const corvane::ICamera& camera, QWidget* parent);

}  // namespace Corvane
