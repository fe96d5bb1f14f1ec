#include "ui/CorvaApplication/LockWnd.h"

#include "CorvaGUIToolkit/TextFit.h"
#include "KeyPress.h"
#include "LoggedInUsersTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace lock_wnd_test {

using CorvaGUIToolkit::CDialogScript;

const QString kWrongCredentials = "Incorrect username or password, please try again.";

class LockWndTest : public LoggedInUsersTest
{
protected:
    static QLineEdit* UserEdit(const CLockWnd& window) { return window.findChild<QLineEdit*>("pUserEdit"); }
    static QLineEdit* PasswordEdit(const CLockWnd& window) { return window.findChild<QLineEdit*>("pPassword"); }

    // Runs the window as an unlock does, typing the credentials and pressing
    // its button; the window's result.
    static int RunUnlock(CLockWnd& window, const std::string& name, const std::string& password)
    {
        ScriptUnlock(name, password);
        return window.exec();
    }
};

TEST_F(LockWndTest, OpensWithTheLoggedInUsersNameAndNoPassword)
{
    ASSERT_TRUE(Login("guard"));
    CLockWnd window;

    EXPECT_EQ(UserEdit(window)->text(), "guard");
    EXPECT_EQ(PasswordEdit(window)->text(), "");
    EXPECT_EQ(PasswordEdit(window)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window.GetTitle(), "UnLock");
    EXPECT_GE(window.width(), 318) << "wider only where the font needs it";
    EXPECT_EQ(window.height(), 160);
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(window.GetCloseBtn()->isHidden());

    window.show();
    QTest::keyClicks(PasswordEdit(window), "12345678901234567890");
    EXPECT_EQ(PasswordEdit(window)->text().size(), 16) << "the password rule admits 16 characters";

    ASSERT_TRUE(Users()->UserLogout());
    window.ReLoad();
    EXPECT_EQ(UserEdit(window)->text(), "") << "nobody logged in";
    EXPECT_EQ(PasswordEdit(window)->text(), "");
}

TEST_F(LockWndTest, WhatIsTypedFirstGoesToTheFirstEmptyField)
{
    struct Case
    {
        const char* what;
        const char* loggedIn;
        const char* focused;
    };
    const Case cases[] = {
        {"the logged-in user's name filled in: the password", "guard", "pPassword"},
        {"nobody logged in: the name", nullptr, "pUserEdit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.loggedIn)
            ASSERT_TRUE(Login(c.loggedIn));
        else
            ASSERT_TRUE(Users()->UserLogout());
        CLockWnd window;
        window.show();
        ASSERT_NE(window.focusWidget(), nullptr);
        EXPECT_EQ(window.focusWidget()->objectName(), c.focused);
    }
}

TEST_F(LockWndTest, CaptionsAndButtonHoldTheirWholeTexts)
{
    ASSERT_TRUE(Login("admin"));
    CLockWnd window;
    window.show();
    for (const char* name : {"m_pLabelName", "label_2"}) {
        const QLabel* caption = window.findChild<QLabel*>(name);
        EXPECT_GE(caption->contentsRect().width(), caption->fontMetrics().horizontalAdvance(caption->text())) << name;
    }
    const QPushButton* button = window.findChild<QPushButton*>("pUnLockBtn");
    EXPECT_GE(button->width(), button->sizeHint().width());
    for (QLineEdit* field : {UserEdit(window), PasswordEdit(window)})
        EXPECT_GE(field->width(), 120) << field->objectName().toStdString() << ": the fields keep their room";
}

TEST_F(LockWndTest, UnlocksWithTheCredentialsOfTheLoggedInUserOrOfAUserOfNoLowerRole)
{
    struct Case
    {
        const char* what;
        const char* loggedIn;
        std::string name;
        std::string password;
        bool unlocks;
        const char* loggedInAfter;
    };
    const Case cases[] = {
        {"the logged-in user", "admin", "admin", Password("admin"), true, "admin"},
        {"a user of higher role takes over", "guard", "admin", Password("admin"), true, "admin"},
        {"the super user takes over", "admin", "super", Password("super"), true, "super"},
        {"a user of lower role", "admin", "guard", Password("guard"), false, "admin"},
        {"a wrong password", "admin", "admin", "admin-PW", false, "admin"},
        {"an unknown user", "admin", "nobody", Password("admin"), false, "admin"},
        {"empty fields", "admin", "", "", false, "admin"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Login(c.loggedIn)) << c.what;
        Dataloom::CInformationMgr().CloseAllNotices();
        const std::size_t entriesBefore = SystemLogKinds().size();
        CLockWnd window;

        EXPECT_EQ(RunUnlock(window, c.name, c.password), c.unlocks ? QDialog::Accepted : QDialog::Rejected) << c.what;

        EXPECT_EQ(LoggedInName(), c.loggedInAfter) << c.what;
        const std::vector<std::int32_t> kinds = SystemLogKinds();
        if (c.unlocks) {
            ASSERT_GT(kinds.size(), entriesBefore) << c.what;
            EXPECT_EQ(kinds.back(), SystemLogStruct::Unlock) << c.what << ": UnLock written last";
        } else {
            EXPECT_EQ(kinds.size(), entriesBefore) << c.what << ": nothing is written";
            EXPECT_EQ(OpenNotices(), QStringList{kWrongCredentials}) << c.what;
            EXPECT_EQ(PasswordEdit(window)->text(), "") << c.what;
            EXPECT_EQ(UserEdit(window)->text(), QString::fromStdString(c.name)) << c.what << ": the name stays";
        }
    }
}

TEST_F(LockWndTest, NobodyLoggedInUnlocksNothingAndSaysNothing)
{
    CLockWnd window;
    EXPECT_EQ(RunUnlock(window, "admin", Password("admin")), QDialog::Rejected);
    EXPECT_TRUE(OpenNotices().isEmpty());
    EXPECT_TRUE(SystemLogKinds().empty());
}

TEST_F(LockWndTest, ThePasswordTypedIsNeverLogged)
{
    ASSERT_TRUE(Login("admin"));
    LogCapture log;
    for (const std::string& password : {std::string("Secret-typed-1"), Password("admin")}) {
        CLockWnd window;
        RunUnlock(window, "admin", password);
        EXPECT_FALSE(log.Contains(password)) << password;
    }
}

TEST_F(LockWndTest, EscapeIsSwallowedAndReturnOrSelectRunsTheCheck)
{
    ASSERT_TRUE(Login("admin"));
    struct Case
    {
        const char* what;
        Qt::Key key;
        int result;
    };
    const Case cases[] = {
        {"Escape", Qt::Key_Escape, QDialog::Rejected},
        {"Return", Qt::Key_Return, QDialog::Accepted},
        {"Enter", Qt::Key_Enter, QDialog::Accepted},
        {"Select", Qt::Key_Select, QDialog::Accepted},
    };
    for (const Case& c : cases) {
        CLockWnd window;
        bool openAfterKey = false;
        CDialogScript::Push({"CLockWnd", QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog&) {
                                 PasswordEdit(window)->setText(QString::fromStdString(Password("admin")));
                                 PressKey(&window, c.key);
                                 openAfterKey = window.isVisible();
                             }});
        EXPECT_EQ(window.exec(), c.result) << c.what;
        EXPECT_EQ(openAfterKey, c.result != QDialog::Accepted) << c.what;
    }
}

}  // namespace lock_wnd_test
}  // namespace corvane::test
