#pragma once

#include <QFile>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "UserManage/UserAccountsTest.h"
#include "Dataloom/ClientConfigManager.h"
#include "logical/System/UserConfig.h"
#include "ui/Public/ClientObjects.h"

namespace corvane::test {

// The option pages' fixture: the system manager of a fresh data directory
// with the super user logged in, or an operator without any right.
class OptionPagesTest : public UserAccountsTest
{
protected:
    void SetUp() override
    {
        UserAccountsTest::SetUp();
        // The client configuration of this data directory, with none of its switches set.
        QFile setup(DataDir() + QStringLiteral("Setup.xml"));
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
        setup.close();
        ASSERT_TRUE(Corvane::ClientConfig()->LoadConfigXml(setup.fileName()));
        CreateUser("root", kRootPassword, UserRole::SuperUser);
        ASSERT_TRUE(Users().UserLogin("root", CUserConfig::PasswordDigest(kRootPassword)));
    }

    void TearDown() override
    {
        Corvane::ClientConfig()->SaveConfigXml(Dataloom::CClientConfigManager::EnableNetAndJoystickCheck,
                                               QStringLiteral("false"), false);
        UserAccountsTest::TearDown();
    }

    // An operator holding no right takes over.
    void LogInOperator()
    {
        CreateUser("guard", kOperatorPassword, UserRole::Operator);
        ASSERT_TRUE(Users().UserLogin("guard", CUserConfig::PasswordDigest(kOperatorPassword)));
    }

    template <typename T>
    static T* Field(const QWidget& window, const char* name)
    {
        T* field = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, field) << name;
        return field;
    }

    static constexpr const char* kRootPassword = "Root#2024pw";
    static constexpr const char* kOperatorPassword = "Guard#2024pw";
};

}  // namespace corvane::test
