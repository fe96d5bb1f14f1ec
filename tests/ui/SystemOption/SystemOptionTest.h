#pragma once

#include <cstdint>

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "UserManage/UserAccountsTest.h"
#include "logical/System/UserConfig.h"
#include "ui/ResourceManage/SyncTimeMgr.h"
#include "ui/SystemOption/SystemOptionWidget.h"

namespace corvane::test {

constexpr std::int32_t kLocalParamConfigLog = 1800;
constexpr char kRootPassword[] = "Root#2024pw";

// The options dialog's pages over a fresh data directory, the super user
// logged in.
class SystemOptionWidgetTest : public UserAccountsTest
{
protected:
    void SetUp() override
    {
        UserAccountsTest::SetUp();
        CreateUser("root", kRootPassword, UserRole::SuperUser);
        ASSERT_TRUE(Users().UserLogin("root", CUserConfig::PasswordDigest(kRootPassword)));
        m_logStore.system.clear();
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance()->StopSyncTime();
        UserAccountsTest::TearDown();
    }

    template <typename T>
    static T* Field(QWidget& dialog, const char* name)
    {
        T* field = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, field) << name;
        return field;
    }

    // The page shown saving what the dialog's widgets hold.
    static void SaveShownPage(CSystemOptionWidget& dialog) { Field<QPushButton>(dialog, "m_pSaveBtn")->click(); }
};

}  // namespace corvane::test
