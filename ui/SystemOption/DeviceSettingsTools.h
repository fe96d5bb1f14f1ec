#pragma once

#include "logical/PublicInterface/IDeviceSettingsTools.h"

namespace Corvane {

// The client's settings window of a device page's online maker device.
class CDeviceSettingsTools final : public corvane::IDeviceSettingsTools
{
public:
    void OpenDeviceSettings(int loginHandle, const std::string& deviceGUID, QWidget* parent) override;
};

}  // namespace Corvane
