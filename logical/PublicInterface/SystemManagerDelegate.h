#pragma once

#include "logical/PublicInterface/ISystemManager.h"

namespace corvane {

// The system-manager interface over the process-wide system manager. It holds
// nothing, so any number of instances may exist side by side, all handing out
// the same objects.
class CSystemManagerDelegate final : public ISystemManager
{
public:
    CSystemManagerDelegate() = default;
    ~CSystemManagerDelegate() override = default;

    ISystemConfig* GetSystemConfig() const override;
    IEmailConfig* GetEmailConfig() const override;
    IJoystickConfig* GetJoystickConfig() const override;
    IKeyboardConfig* GetKeyboardConfig() const override;
    IUSBKeyboardConfig* GetUSBKeyboardConfig() const override;
    IUserConfig* GetUserConfig() const override;
    IUserConfigStornix* GetUserConfigStornix() const override { return nullptr; }
    IToolbarConfig* GetToolbarConfig() const override;
};

}  // namespace corvane
