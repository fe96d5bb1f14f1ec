#include "ui/SystemOption/SystemOptionInterface.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "SystemOption/SystemOptionTest.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/UserManage/CorvaneUserLogin.h"

namespace corvane::test {

namespace {

constexpr char kOperatorPassword[] = "Guard#2024pw";

}  // namespace

// The options module registered as the client registers it.
class SystemOptionInterfaceTest : public SystemOptionWidgetTest
{
protected:
    void SetUp() override
    {
        SystemOptionWidgetTest::SetUp();
        CreateUser("guard", kOperatorPassword, UserRole::Operator);
        Corvane::CViewStoregeManager::Instance()->Register(Corvane::CViewStoregeManager::ManagerList,
                                                           new Corvane::CSystemOptionInterface);
        // No pass comes due while a test runs, whatever the clock says.
        Sync()->SetDueTime([] { return std::string(); });
    }
    void TearDown() override
    {
        Sync()->StopSyncTime();
        Sync()->SetDueTime(nullptr);
        SystemOptionWidgetTest::TearDown();
    }

    static CSyncTimeMgr* Sync() { return CorvaGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance(); }

    CCorvaneUserLogin m_login;
};

TEST_F(SystemOptionInterfaceTest, TheDailyTimePassStartsForWhoeverLogsInWhileTheOptionIsStored)
{
    const struct
    {
        const char* name;
        std::function<bool()> logIn;
    } ways[] = {
        {"the start-up login, heard when the pages are built",
         [] {
             Corvane::CViewStoregeManager::Instance()->InitGui();
             return true;
         }},
        {"automatic login", [this] { return Users().UserLogout() && m_login.AutoLogin(); }},
        {"a switch to another user",
         [this] {
             CParam guard = Param(QStringLiteral("guard"), QString::fromLatin1(kOperatorPassword));
             return m_login.Switch(guard);
         }},
    };
    for (const auto& way : ways) {
        for (const bool stored : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (stored ? ", option stored" : ", option off"));
            ASSERT_TRUE(Users().UserLogin("root", CUserConfig::PasswordDigest(kRootPassword)));
            Sync()->StopSyncTime();
            SystemConfig().SetAutoSyncTime(stored);
            ASSERT_TRUE(SystemConfig().Save());

            ASSERT_TRUE(way.logIn());
            EXPECT_EQ(Sync()->isRunning(), stored);
        }
    }
}

}  // namespace corvane::test
