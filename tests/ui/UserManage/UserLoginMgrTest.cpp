#include "ui/UserManage/UserLoginMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include <QWidget>

#include "UserAccountsTest.h"
#include "UserManage/ui_UserLoginWidget.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

namespace corvane::test {
namespace user_login_mgr_test {

class UserLoginMgrTest : public UserAccountsTest
{
protected:
    void SetUp() override
    {
        UserAccountsTest::SetUp();
        m_form.setupUi(&m_host);
    }

    void DeleteAllUsers()
    {
        std::vector<CUser*> users;
        Users().GetAllUsers(users);
        for (const CUser* user : users)
            ASSERT_TRUE(Users().DeleteUser(user->GetID()));
    }

    QWidget m_host;
    Ui::UserLoginWidget m_form;
};

// The recorder edition's form offers "admin" only while no account exists,
// never keeps a password, and shows the stored automatic-login option.
TEST_F(UserLoginMgrTest, TheRecorderFormOffersAdminOnlyBeforeTheFirstAccount)
{
    const struct
    {
        const char* what;
        bool accounts;
        bool option;
        const char* name;
    } cases[] = {
        // Once no account was found the answer stays for the process: the
        // cases with accounts come first.
        {"accounts exist, the option on", true, true, ""},
        {"accounts exist, the option off", true, false, ""},
        {"no account yet", false, true, "admin"},
    };
    CreateUser("root", "Root#2024pw", UserRole::SuperUser);
    CUserLoginMgr manager(m_form, &m_host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.accounts)
            DeleteAllUsers();
        SystemConfig().SetEnableAutoLogin(c.option);
        m_form.m_pEditUserName->setText(QStringLiteral("someone"));
        m_form.pPassword->setText(QStringLiteral("typed-Pw1"));
        m_form.m_pChkAutoLogin->setChecked(!c.option);

        manager.LoadNVRParams();
        EXPECT_EQ(m_form.m_pEditUserName->text(), QString::fromLatin1(c.name));
        EXPECT_TRUE(m_form.pPassword->text().isEmpty());
        EXPECT_EQ(m_form.m_pChkAutoLogin->isChecked(), c.option);
    }
}

}  // namespace user_login_mgr_test
}  // namespace corvane::test
