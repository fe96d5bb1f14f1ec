#include "logical/PublicInterface/SystemManagerDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "libFoundry/Singleton.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace system_manager_delegate_test {

const CSystemManager& Manager()
{
    return *Foundry::CSingleton<CSystemManager>::Instance();
}

TEST(SystemManagerDelegateTest, EveryDelegateHandsOutTheSystemManagersOwnObjects)
{
    const CSystemManagerDelegate first;
    const CSystemManagerDelegate second;
    for (const ISystemManager* delegate :
         {static_cast<const ISystemManager*>(&first), static_cast<const ISystemManager*>(&second)}) {
        EXPECT_EQ(delegate->GetSystemConfig(), static_cast<ISystemConfig*>(Manager().GetSystemConfig()));
        EXPECT_EQ(delegate->GetEmailConfig(), static_cast<IEmailConfig*>(Manager().GetEmailConfig()));
        EXPECT_EQ(delegate->GetUserConfig(), static_cast<IUserConfig*>(Manager().GetUserConfig()));
        EXPECT_EQ(delegate->GetJoystickConfig(), static_cast<IJoystickConfig*>(Manager().GetJoystickConfig()));
        EXPECT_EQ(delegate->GetKeyboardConfig(), static_cast<IKeyboardConfig*>(Manager().GetKeyboardConfig()));
        EXPECT_EQ(delegate->GetUSBKeyboardConfig(), static_cast<IUSBKeyboardConfig*>(Manager().GetUSBKeyboardConfig()));
        EXPECT_NE(delegate->GetJoystickConfig(), nullptr);
        EXPECT_NE(delegate->GetSystemConfig(), nullptr);
        EXPECT_NE(delegate->GetEmailConfig(), nullptr);
        EXPECT_NE(delegate->GetUserConfig(), nullptr);
    }
}

TEST(SystemManagerDelegateTest, TheRecorderUsersAreNeverThere)
{
    const CSystemManagerDelegate delegate;
    EXPECT_EQ(delegate.GetUserConfigStornix(), nullptr);
    EXPECT_EQ(delegate.GetUserConfigStornix(), nullptr);
}

// Configurations the system manager does not keep are refused openly.
TEST(SystemManagerDelegateTest, AConfigurationTheManagerDoesNotKeepIsNullAndLogged)
{
    const CSystemManagerDelegate delegate;
    const std::pair<const char*, std::function<const void*()>> missing[] = {
        {"tool-bar", [&] { return static_cast<const void*>(delegate.GetToolbarConfig()); }},
    };
    for (const auto& [name, get] : missing) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(get(), nullptr);
        EXPECT_TRUE(log.Contains(std::string("WARN Vexl The system manager keeps no ") + name + " configuration"))
            << log.Text();
    }
}

}  // namespace system_manager_delegate_test
}  // namespace corvane::test
