#include "logical/PublicInterface/SystemManagerDelegate.h"

#include "libFoundry/Singleton.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/UserConfig.h"

namespace corvane {

namespace {

CSystemManager& Manager()
{
    return *Foundry::CSingleton<CSystemManager>::Instance();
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
    return Manager().GetToolbarConfig();
}

}  // namespace corvane
