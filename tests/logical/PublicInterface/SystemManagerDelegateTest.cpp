#include "logical/PublicInterface/SystemManagerDelegate.h"

#include <gtest/gtest.h>

#include "libFoundry/Singleton.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/UserConfig.h"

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
        EXPECT_EQ(delegate->GetToolbarConfig(), static_cast<IToolbarConfig*>(Manager().GetToolbarConfig()));
        EXPECT_NE(delegate->GetToolbarConfig(), nullptr);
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

}  // namespace system_manager_delegate_test
}  // namespace corvane::test
