#include "ui/MainWindow/ToolDialogs/OtherClientUserLoginWidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace corvane::test {
namespace other_client_user_login_widget_test {

TEST(OtherClientUserLoginWidgetTest, ShowsTheGivenLoginAndReadsBackWhatIsTyped)
{
    for (const auto mode : {COtherClientUserLoginWidget::kRegisterMode, COtherClientUserLoginWidget::kLoginMode}) {
        COtherClientUserLoginWidget dialog(nullptr);
        dialog.SetMode(mode);
        dialog.SetUserInfo("wall", "secret", true);
        dialog.show();
        auto* name = dialog.findChild<QLineEdit*>("m_pUserNameEdit");
        auto* password = dialog.findChild<QLineEdit*>("m_pPasswordEdit");
        auto* autoLogin = dialog.findChild<QCheckBox*>("m_pAutoLoginCheck");
        ASSERT_TRUE(name && password && autoLogin);
        EXPECT_EQ(name->text(), "wall");
        EXPECT_EQ(password->echoMode(), QLineEdit::Password) << "the password is not shown";
        EXPECT_TRUE(autoLogin->isChecked());

        QTest::keyClicks(name, "-2");
        password->selectAll();
        QTest::keyClicks(password, "other");
        QTest::mouseClick(autoLogin, Qt::LeftButton, {}, QPoint(4, autoLogin->height() / 2));
        QString readName;
        QString readPassword;
        bool readFlag = true;
        dialog.GetUserInfo(readName, readPassword, readFlag);
        EXPECT_EQ(readName, "wall-2") << mode;
        EXPECT_EQ(readPassword, "other") << mode;
        EXPECT_FALSE(readFlag) << mode;
    }
}

}  // namespace other_client_user_login_widget_test
}  // namespace corvane::test
