#pragma once

namespace corvane {

class IEmailConfig;
class IJoystickConfig;
class IKeyboardConfig;
class ISystemConfig;
class IToolbarConfig;
class IUSBKeyboardConfig;
class IUserConfig;
class IUserConfigStornix;

// The client's configuration objects as code outside the logical layer sees
// them. Every object belongs to the system manager and lives as long as the
// process: callers keep the pointer, never delete it.
class ISystemManager
{
public:
    virtual ~ISystemManager() = default;

    virtual ISystemConfig* GetSystemConfig() const = 0;
    virtual IEmailConfig* GetEmailConfig() const = 0;
    virtual IJoystickConfig* GetJoystickConfig() const = 0;
    virtual IKeyboardConfig* GetKeyboardConfig() const = 0;
    virtual IUSBKeyboardConfig* GetUSBKeyboardConfig() const = 0;
    virtual IUserConfig* GetUserConfig() const = 0;
    // The recorder edition's users; this client has none, so always null.
    virtual IUserConfigStornix* GetUserConfigStornix() const = 0;
    virtual IToolbarConfig* GetToolbarConfig() const = 0;
};

}  // namespace corvane
