#include "ui/UserManage/UserLoginWnd.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "UserAccountsTest.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "support/LogCapture.h"
#include "support/ShownTip.h"
#include "ui/UserManage/UserRegisterWnd.h"
#include "ui/UserManage/UserSwitchWnd.h"

namespace corvane::test {
namespace user_login_wnd_test {

using CorvaGUIToolkit::CBaseDialog;
using CorvaGUIToolkit::CDialogScript;
using Logs = std::vector<std::pair<std::int32_t, std::string>>;

const char kRule[] =
    "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character "
    "for your password with at least two kinds of them contained.";
constexpr std::int32_t kLocalParamConfigLog = 1800;

template <class T>
T* Field(QWidget& window, const char* name)
{
    T* field = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, field) << name;
    return field;
}

QLineEdit* Edit(QWidget& window, const char* name)
{
    return Field<QLineEdit>(window, name);
}

QComboBox* UserList(QWidget& window)
{
    return Field<QComboBox>(window, "pUserComboBox");
}

QCheckBox* AutoLoginBox(QWidget& window)
{
    return Field<QCheckBox>(window, "m_pChkAutoLogin");
}

bool HasFocus(QWidget& window, QWidget* field)
{
    QWidget* focused = window.focusWidget();
    return focused && (focused == field || field->isAncestorOf(focused));
}

// The tip's text as one line: long tips are broken into lines between words.
QString TipText()
{
    return QToolTip::text().replace('\n', ' ');
}

void Click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

// A key press as the field receives it; what it does not take goes on to its parents.
void PressKey(QWidget* field, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &press);
}

QPushButton* ConfirmBtn(CBaseDialog& window)
{
    return static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(window).GetConfirmBtn();
}

// Runs the window modally while fill works it as the operator would; the
// window ends rejected unless fill made it end otherwise.
int RunWindow(CBaseDialog& window, const std::function<void(CBaseDialog&)>& fill)
{
    CDialogScript::Push({QStringLiteral("CBaseWnd"), std::nullopt, fill});
    return window.exec();
}

class UserWindowsTest : public UserAccountsTest
{
protected:
    void TearDown() override
    {
        QToolTip::hideText();
        UserAccountsTest::TearDown();
    }

    // root (super user), admin with the right to change local settings, oper without.
    void CreateUsers()
    {
        CreateUser("root", "Root#2024pw", UserRole::SuperUser);
        CUser* admin = CreateUser("admin", "admin-Pw1", UserRole::Administrator);
        Permission localSettings;
        localSettings.type = Permission::LocalParamConfig;
        ASSERT_TRUE(admin->SetAllPermissions({localSettings}));
        CreateUser("oper", "oper-Pw1", UserRole::Operator);
    }

    static void SetAutoLoginOption(bool enable)
    {
        SystemConfig().SetEnableAutoLogin(enable);
        ASSERT_TRUE(SystemConfig().Save());
    }

    // The option as the next start reads it.
    static bool StoredAutoLoginOption()
    {
        SystemConfig().InitConfig();
        return SystemConfig().IsEnableAutoLogin();
    }
};

// --- Registration --------------------------------------------------------

void FillRegistration(CBaseDialog& window, const QString& name, const QString& password, const QString& verification)
{
    QTest::keyClicks(Edit(window, "m_pEditUserName"), name);
    QTest::keyClicks(Edit(window, "pPassword"), password);
    QTest::keyClicks(Edit(window, "pVerPassword"), verification);
}

TEST_F(UserWindowsTest, RegistrationShowsItsShapeOfTheForm)
{
    SetAutoLoginOption(true);
    CUserRegisterWnd window;
    RunWindow(window, [](CBaseDialog& w) {
        EXPECT_EQ(w.GetTitle(), "Register Administrator");
        EXPECT_EQ(w.size(), QSize(380, 280));
        auto& bottom = static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(w);
        EXPECT_EQ(bottom.GetConfirmBtn()->text(), "Register");
        EXPECT_FALSE(bottom.GetLeftBtn()->isVisible()) << "password retrieval is not offered";
        EXPECT_FALSE(UserList(w)->isVisible());
        EXPECT_FALSE(Field<QLabel>(w, "m_pLabelName")->isVisible());
        for (const char* name : {"m_pEditUserName", "pPassword", "pVerPassword"})
            EXPECT_TRUE(Edit(w, name)->isVisible()) << name;
        EXPECT_EQ(Field<QLabel>(w, "m_pLabelPwd")->text(), "Password:");
        EXPECT_EQ(Field<QLabel>(w, "m_pLabelTip")->text(), "Please create a super user for login.");
        EXPECT_TRUE(HasFocus(w, Edit(w, "m_pEditUserName")));
        EXPECT_TRUE(AutoLoginBox(w)->isEnabled());
        EXPECT_FALSE(AutoLoginBox(w)->isChecked()) << "whatever the stored option";
    });
}

TEST_F(UserWindowsTest, RegistrationCreatesTheSuperUserAndLogsIn)
{
    AddPage("Preview");
    LogCapture log;
    CUserRegisterWnd window;
    const int result = RunWindow(window, [](CBaseDialog& w) {
        FillRegistration(w, "root", "Str0ng!pw", "Str0ng!pw");
        Click(ConfirmBtn(w));
    });

    EXPECT_EQ(QDialog::Accepted, result);
    const CUser* root = Users().GetLoginUser();
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("root", root->GetName());
    EXPECT_EQ(UserRole::SuperUser, root->GetRole());
    std::uint32_t id = 0;
    EXPECT_TRUE(Users().CheckUser(id, "root", CUserConfig::PasswordDigest("Str0ng!pw"))) << "the password is stored";
    EXPECT_NE(CUserConfig::PasswordDigest("Str0ng!pw"), root->GetPassword()) << "salted, not the login digest";
    EXPECT_EQ(m_journal, QStringList{"Preview:Update"});
    EXPECT_EQ(SystemLogs(), (Logs{{SystemLogStruct::UserLogin, "root"}}));
    EXPECT_TRUE(OperationLogKinds().empty()) << "the automatic-login box kept the stored option";
    EXPECT_FALSE(log.Contains("Str0ng!pw"));
}

TEST_F(UserWindowsTest, RegistrationPointsAtTheFirstWrongField)
{
    struct Case
    {
        const char* what;
        const char* name;
        const char* password;
        const char* verification;
        const char* field;
        const char* tip;
    };
    const Case cases[] = {
        {"no name", "", "Str0ng!pw", "Str0ng!pw", "m_pEditUserName", "Please register super user."},
        {"repetition differs", "root", "Str0ng!pw", "Str0ng!pW", "pVerPassword", "Password you typed do not match."},
        {"too short, tested before the repetition", "root", "Ab1", "other", "pPassword", kRule},
        {"one kind of character", "root", "abcdefghij", "abcdefghij", "pPassword", kRule},
        {"the name", "Admin1234", "Admin1234", "Admin1234", "pPassword",
         "Password can not same with username or reverse with username."},
        {"the name reversed", "Admin1234", "4321nimdA", "4321nimdA", "pPassword",
         "Password can not same with username or reverse with username."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUserRegisterWnd window;
        const int result = RunWindow(window, [&c](CBaseDialog& w) {
            FillRegistration(w, c.name, c.password, c.verification);
            QTest::keyClick(&w, Qt::Key_Return);
            EXPECT_TRUE(w.isVisible()) << "the window stays open";
            EXPECT_EQ(TipText(), c.tip);
            EXPECT_TRUE(HasFocus(w, Edit(w, c.field)));
        });
        EXPECT_EQ(QDialog::Rejected, result);
        std::vector<UserStruct> users;
        Users().GetAllUserStructs(users);
        EXPECT_TRUE(users.empty());
    }
}

TEST_F(UserWindowsTest, TheLongPasswordRuleIsWrappedUnderThePasswordField)
{
    CUserRegisterWnd window;
    RunWindow(window, [](CBaseDialog& w) {
        FillRegistration(w, "root", "abcdefghij", "abcdefghij");
        Click(ConfirmBtn(w));

        const QLabel* tip = ShownTip();
        ASSERT_NE(nullptr, tip);
        EXPECT_EQ(TipText(), kRule);
        const QRect tipRect = tip->frameGeometry();
        const QRect field = GlobalRect(*Edit(w, "pPassword"));
        EXPECT_GE(tipRect.top(), field.bottom()) << "the password field stays in sight";
        EXPECT_LE(tipRect.width(), 1024) << "fits the smallest screen";
        const QFontMetrics metrics(tip->font());
        const int readable = 50 * metrics.averageCharWidth();
        for (const QString& line : QToolTip::text().split('\n')) {
            EXPECT_LE(metrics.horizontalAdvance(line), readable) << line.toStdString();
            EXPECT_LE(metrics.horizontalAdvance(line), w.width()) << line.toStdString();
        }
    });
}

// The colour each strength indicator shows, by its picture.
std::vector<std::string> Indicators(QWidget& window)
{
    const char* const colours[] = {"grey", "red", "yellow", "green"};
    std::vector<std::string> shown;
    for (const char* name : {"m_pLabelLevel1", "m_pLabelLevel2", "m_pLabelLevel3"}) {
        const QImage image =
            Field<QLabel>(window, name)->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
        std::string found = "unknown";
        for (const char* colour : colours) {
            const QImage picture(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/%1.png").arg(colour));
            if (!picture.isNull() && picture.convertToFormat(QImage::Format_ARGB32) == image)
                found = colour;
        }
        shown.push_back(found);
    }
    return shown;
}

TEST_F(UserWindowsTest, StrengthIndicatorsFollowThePassword)
{
    using Shown = std::vector<std::string>;
    CUserRegisterWnd window;
    QLineEdit* name = Edit(window, "m_pEditUserName");
    QLineEdit* password = Edit(window, "pPassword");
    name->setText("root");
    EXPECT_EQ(Indicators(window), (Shown{"grey", "grey", "grey"}));

    struct Case
    {
        const char* password;
        Shown expected;
    };
    const Case cases[] = {
        {"Ab1", {"grey", "grey", "grey"}},
        {"abcdefgh1", {"red", "grey", "grey"}},
        {"abcdefgH1", {"yellow", "yellow", "grey"}},
        {"abcdeF1!", {"green", "green", "green"}},
        {"", {"grey", "grey", "grey"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        password->setText(c.password);
        EXPECT_EQ(Indicators(window), c.expected);
    }

    password->setText("toor1234");
    EXPECT_EQ(Indicators(window), (Shown{"red", "grey", "grey"}));
    name->setText("4321root");
    EXPECT_EQ(Indicators(window), (Shown{"red", "grey", "grey"})) << "a new name alone changes nothing";
    password->setText("toor12345");
    password->setText("toor1234");
    EXPECT_EQ(Indicators(window), (Shown{"grey", "grey", "grey"})) << "the name reversed is no password";
}

TEST_F(UserWindowsTest, CancelEmptiesOnlyTheVerification)
{
    CUserRegisterWnd window;
    const int result = RunWindow(window, [](CBaseDialog& w) {
        FillRegistration(w, "root", "Str0ng!pw", "Str0ng!pw");
        Click(static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(w).GetCancelBtn());
    });
    EXPECT_EQ(QDialog::Rejected, result);
    EXPECT_EQ(Edit(window, "m_pEditUserName")->text(), "root");
    EXPECT_EQ(Edit(window, "pPassword")->text(), "Str0ng!pw");
    EXPECT_EQ(Edit(window, "pVerPassword")->text(), "");
    EXPECT_EQ(nullptr, Users().FindUserByName("root"));
}

TEST_F(UserWindowsTest, TheAutomaticLoginChoiceIsSavedOnlyWhenItChanged)
{
    struct Case
    {
        const char* what;
        bool stored;
        bool clickBox;
        bool expected;
        std::vector<std::int32_t> logs;
    };
    const Case cases[] = {
        {"box left off, option off", false, false, false, {}},
        {"box turned on", false, true, true, {kLocalParamConfigLog}},
        {"box left off while the option was on", true, false, false, {kLocalParamConfigLog}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CUser*> users;
        Users().GetAllUsers(users);
        for (const CUser* user : users)
            ASSERT_TRUE(Users().DeleteUser(user->GetID()));
        SetAutoLoginOption(c.stored);
        m_logStore.operation.clear();

        CUserRegisterWnd window;
        const int result = RunWindow(window, [&c](CBaseDialog& w) {
            FillRegistration(w, "root", "Str0ng!pw", "Str0ng!pw");
            if (c.clickBox)
                ClickBox(AutoLoginBox(w));
            Click(ConfirmBtn(w));
        });
        ASSERT_EQ(QDialog::Accepted, result);
        EXPECT_EQ(OperationLogKinds(), c.logs);
        EXPECT_EQ(c.expected, StoredAutoLoginOption());
    }
}

// --- Login ---------------------------------------------------------------

TEST_F(UserWindowsTest, LoginListsTheUsersAndSelectsTheLastOne)
{
    CreateUsers();
    {
        CUserLoginWnd window;
        EXPECT_EQ(window.GetTitle(), "Login");
        EXPECT_EQ(window.size(), QSize(380, 220));
        QComboBox* list = UserList(window);
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(0), "root");
        EXPECT_EQ(list->itemText(1), "admin");
        EXPECT_EQ(list->itemText(2), "oper");
        EXPECT_EQ(list->currentIndex(), 0) << "nobody logged in yet: the first";
        EXPECT_EQ(Field<QLabel>(window, "m_pLabelTip")->text(), "");
        EXPECT_TRUE(HasFocus(window, Edit(window, "pPassword")));
        for (const char* name : {"m_pEditUserName", "pVerPassword"})
            EXPECT_TRUE(Edit(window, name)->isHidden()) << name;
        for (const char* name :
             {"m_pLabelAdminName", "pVerPasswordLabel", "m_pLabelLevel1", "m_pLabelLevel2", "m_pLabelLevel3"})
            EXPECT_TRUE(Field<QLabel>(window, name)->isHidden()) << name;
    }
    ASSERT_TRUE(Users().UserLogin("admin", CUserConfig::PasswordDigest("admin-Pw1")));
    CUserLoginWnd window;
    EXPECT_EQ(UserList(window)->currentText(), "admin");
}

TEST_F(UserWindowsTest, LoginFocusesTheFirstFieldStillToFill)
{
    struct Case
    {
        const char* what;
        bool withUsers;
        const char* focused;
    };
    const Case cases[] = {
        {"no user to fill in: the name", false, "pUserComboBox"},
        {"a user filled in: the password", true, "pPassword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.withUsers)
            CreateUsers();
        CUserLoginWnd window;
        ASSERT_EQ(UserList(window)->currentText().isEmpty(), !c.withUsers);
        EXPECT_TRUE(HasFocus(window, Field<QWidget>(window, c.focused)));
    }
}

TEST_F(UserWindowsTest, TheLoginFieldsStartUnderTheTitleAndBesideTheirIcons)
{
    CreateUsers();
    CUserLoginWnd window;
    RunWindow(window, [](CBaseDialog& w) {
        const QWidget* title = w.findChild<QWidget*>("CBaseDialogTitleBar");
        ASSERT_NE(nullptr, title);
        const QRect list = GlobalRect(*UserList(w));
        EXPECT_LE(list.top() - GlobalRect(*title).bottom(), 24) << "no empty band above the fields";
        const struct
        {
            const char* icon;
            QRect field;
        } rows[] = {{"m_pLabelName", list}, {"m_pLabelPwd", GlobalRect(*Edit(w, "pPassword"))}};
        for (const auto& row : rows) {
            const QLabel* icon = Field<QLabel>(w, row.icon);
            const int iconRight = icon->mapToGlobal(QPoint(0, 0)).x() + icon->width() / 2 +
                                  icon->pixmap(Qt::ReturnByValue).width() / 2;
            EXPECT_LE(row.field.left() - iconRight, 16) << row.icon << ": the field stands beside its icon";
        }
    });
}

TEST_F(UserWindowsTest, LoginPointsAtTheFirstWrongField)
{
    CreateUsers();
    struct Case
    {
        const char* what;
        const char* name;
        const char* password;
        const char* field;
        const char* tip;
    };
    const Case cases[] = {
        {"no name", "", "oper-Pw1", "pUserComboBox", "User name cannot be empty."},
        {"unknown user", "nobody", "oper-Pw1", "pUserComboBox", "User does not exist."},
        {"blanks only", "   ", "oper-Pw1", "pUserComboBox", "User does not exist."},
        {"other letter case", "OPER", "oper-Pw1", "pUserComboBox", "User does not exist."},
        {"no password", "oper", "", "pPassword", "Password cannot be empty."},
        {"wrong password", "oper", "oper-Pw2", "pPassword", "Password is incorrect."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUserLoginWnd window;
        const int result = RunWindow(window, [&c](CBaseDialog& w) {
            UserList(w)->setEditText(c.name);
            QTest::keyClicks(Edit(w, "pPassword"), c.password);
            Click(ConfirmBtn(w));
            EXPECT_EQ(TipText(), c.tip);
            QWidget* field = Field<QWidget>(w, c.field);
            EXPECT_TRUE(HasFocus(w, field));
            EXPECT_EQ(Edit(w, "pPassword")->text(), c.tip == std::string("Password is incorrect.") ? "" : c.password);
        });
        EXPECT_EQ(QDialog::Rejected, result);
        EXPECT_EQ("", LoginUserName());
    }
    EXPECT_TRUE(SystemLogs().empty());
}

TEST_F(UserWindowsTest, LoginWithTheRightPasswordAcceptsByButtonOrKey)
{
    CreateUsers();
    AddPage("Preview");
    for (const Qt::Key key : {Qt::Key_unknown, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Users().UserLogout());
        m_logStore.system.clear();
        m_journal.clear();
        CUserLoginWnd window;
        const int result = RunWindow(window, [key](CBaseDialog& w) {
            UserList(w)->setCurrentIndex(2);
            QTest::keyClicks(Edit(w, "pPassword"), "oper-Pw1");
            if (key == Qt::Key_unknown)
                Click(ConfirmBtn(w));
            else
                PressKey(Edit(w, "pPassword"), key);
        });
        EXPECT_EQ(QDialog::Accepted, result);
        EXPECT_EQ("oper", LoginUserName());
        EXPECT_EQ(m_journal, QStringList{"Preview:Update"});
        EXPECT_EQ(SystemLogs(), (Logs{{SystemLogStruct::UserLogin, "oper"}}));
    }
}

TEST_F(UserWindowsTest, TheAutomaticLoginBoxFollowsTheNamedUser)
{
    CreateUsers();
    SetAutoLoginOption(true);
    struct Case
    {
        const char* name;
        bool enabled;
        bool checked;
        int index;
    };
    const Case cases[] = {
        {"root", true, true, 0},  {"oper", false, true, 2},  // no right to change local settings: shows the option only
        {"admin", true, true, 1}, {" admin ", true, true, 1}, {"nobody", false, false, 1}, {"Admin", false, false, 1},
    };
    CUserLoginWnd window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserList(window)->setEditText(c.name);
        EXPECT_EQ(AutoLoginBox(window)->isEnabled(), c.enabled);
        EXPECT_EQ(AutoLoginBox(window)->isChecked(), c.checked);
        EXPECT_EQ(UserList(window)->currentIndex(), c.index);
    }
    UserList(window)->setCurrentIndex(2);
    EXPECT_FALSE(AutoLoginBox(window)->isEnabled()) << "choosing from the list works alike";

    SetAutoLoginOption(false);
    UserList(window)->setCurrentIndex(0);
    EXPECT_FALSE(AutoLoginBox(window)->isChecked());
}

TEST_F(UserWindowsTest, ChangingTheBoxAtLoginWritesTheLogThenSavesTheOption)
{
    CreateUsers();
    CUserLoginWnd window;
    const int result = RunWindow(window, [](CBaseDialog& w) {
        UserList(w)->setCurrentIndex(1);
        QTest::keyClicks(Edit(w, "pPassword"), "admin-Pw1");
        ClickBox(AutoLoginBox(w));
        Click(ConfirmBtn(w));
    });
    ASSERT_EQ(QDialog::Accepted, result);
    ASSERT_EQ(OperationLogKinds(), std::vector<std::int32_t>{kLocalParamConfigLog});
    EXPECT_EQ(m_logStore.operation[0].UserName, "admin") << "written by the user who logged in";
    EXPECT_TRUE(StoredAutoLoginOption());
}

TEST_F(UserWindowsTest, TheCloseButtonRejects)
{
    CreateUsers();
    CUserLoginWnd window;
    const int result = RunWindow(window, [](CBaseDialog& w) {
        QTest::keyClicks(Edit(w, "pPassword"), "Root#2024pw");
        Click(w.GetCloseBtn());
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(QDialog::Rejected, result);
    EXPECT_EQ("", LoginUserName());

    CUserLoginWnd closed;
    EXPECT_EQ(QDialog::Rejected, RunWindow(closed, [](CBaseDialog& w) { w.close(); }));
}

TEST_F(UserWindowsTest, AutoLoginOfTheWindowNeverShowsIt)
{
    CreateUsers();
    {
        CUserLoginWnd window;
        EXPECT_FALSE(window.AutoLogin()) << "no stored login yet";
        EXPECT_FALSE(window.isVisible());
    }
    ASSERT_TRUE(Users().UserLogin("admin", CUserConfig::PasswordDigest("admin-Pw1")));
    ASSERT_TRUE(Users().UserLogout());
    m_logStore.system.clear();

    CUserLoginWnd window(true);
    EXPECT_TRUE(window.AutoLogin());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ("admin", LoginUserName());
    EXPECT_EQ(SystemLogs(), (Logs{{SystemLogStruct::UserLogin, "admin"}}));
    EXPECT_TRUE(CDialogScript::Journal().empty());
}

// --- Switching user ------------------------------------------------------

TEST_F(UserWindowsTest, SwitchAsksOverItsWindowAndStopsTheWork)
{
    CreateUsers();
    AddPage("Playback", QStringLiteral("Recording."));
    ASSERT_TRUE(Users().UserLogin("root", CUserConfig::PasswordDigest("Root#2024pw")));
    m_logStore.system.clear();

    struct Case
    {
        const char* what;
        int answer;
        int result;
        const char* userAfter;
    };
    const Case cases[] = {
        {"declined", 0, QDialog::Rejected, "root"},
        {"agreed", 1, QDialog::Accepted, "oper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CUserSwitchWnd window;
        QWidget* questionParent = nullptr;
        CDialogScript::Push({QStringLiteral("CorvaGUIToolkit::CWarningDlg"), c.answer,
                             [&questionParent](CBaseDialog& d) { questionParent = d.parentWidget(); }});
        const int result = RunWindow(window, [](CBaseDialog& w) {
            EXPECT_TRUE(HasFocus(w, UserList(w)));
            UserList(w)->setEditText("oper");
            QTest::keyClicks(Edit(w, "pPassword"), "oper-Pw1");
            Click(ConfirmBtn(w));
        });
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(questionParent, &window);
        EXPECT_EQ(c.userAfter, LoginUserName());
        if (c.result == QDialog::Rejected) {
            EXPECT_EQ(Edit(window, "pPassword")->text(), "oper-Pw1") << "a refused switch keeps the password";
        }
    }
    EXPECT_EQ(m_journal, (QStringList{"Playback:Stop", "Playback:Update"}));
    EXPECT_EQ(SystemLogs(), (Logs{{SystemLogStruct::UserLogout, "root"}, {SystemLogStruct::UserLogin, "oper"}}));
}

TEST_F(UserWindowsTest, SwitchToTheLoggedInUserAcceptsAtOnce)
{
    CreateUsers();
    AddPage("Playback", QStringLiteral("Recording."));
    ASSERT_TRUE(Users().UserLogin("oper", CUserConfig::PasswordDigest("oper-Pw1")));
    m_logStore.system.clear();

    CUserSwitchWnd window;
    const int result = RunWindow(window, [](CBaseDialog& w) {
        UserList(w)->setEditText("oper");
        QTest::keyClicks(Edit(w, "pPassword"), "oper-Pw1");
        Click(ConfirmBtn(w));
    });
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_TRUE(m_journal.isEmpty());
    EXPECT_TRUE(SystemLogs().empty());
    EXPECT_EQ(1u, CDialogScript::Journal().size()) << "no question";
}

}  // namespace user_login_wnd_test
}  // namespace corvane::test
