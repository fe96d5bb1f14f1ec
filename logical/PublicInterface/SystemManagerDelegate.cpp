#include "logical/PublicInterface/SystemManagerDelegate.h"

#include <cstddef>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"

namespace corvane {

namespace {

CSystemManager& Manager()
{
    return *Foundry::CSingleton<CSystemManager>::Instance();
}

// A plug-in that asks for a configuration the client does not keep gets null;
// the log tells which one it wanted.
std::nullptr_t Missing(const char* configuration)
{
    FOUNDRY_LOG_WARN("Vexl", "The system manager keeps no %s configuration; null is handed out.", configuration);
    return nullptr;
}

}  // namespace

ISystemConfig* CSystemManagerDelegate::GetSystemConfig() const
{
    return Manager().GetSystemConfig();
}

IEmailConfig* CSystemManagerDelegate::GetEmailConfig() const
{
    return Manager().GetEmailConfig();
}

IJoystickConfig* CSystemManagerDelegate::GetJoystickConfig() const
{
    return Manager().GetJoystickConfig();
}

IKeyboardConfig* CSystemManagerDelegate::GetKeyboardConfig() const
{
    return Manager().GetKeyboardConfig();
}

IUSBKeyboardConfig* CSystemManagerDelegate::GetUSBKeyboardConfig() const
{
    return Manager().GetUSBKeyboardConfig();
}

IUserConfig* CSystemManagerDelegate::GetUserConfig() const
{
    return Manager().GetUserConfig();
}

IToolbarConfig* CSystemManagerDelegate::GetToolbarConfig() const
{
    return Missing("tool-bar");
}

}  // namespace corvane
