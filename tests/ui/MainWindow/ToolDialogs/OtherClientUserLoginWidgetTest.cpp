#include "ui/MainWindow/ToolDialogs/OtherClientUserLoginWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "CorvaGUIToolkit/DialogScript.h"
#include "support/Screenshot.h"
#include "support/ShownTip.h"

namespace corvane::test {
namespace other_client_user_login_widget_test {

using CorvaGUIToolkit::CBaseDialog;
using CorvaGUIToolkit::CDialogScript;

const char kSameAsName[] = "Password can not same with username or reverse with username.";
const char kWeak[] =
    "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character "
    "for your password with at least two kinds of them contained.";

// The dialog shown with its two boxes; the tool tip is hidden before and after.
class OtherClientUserLoginWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QToolTip::hideText();
        CDialogScript::Clear();
        m_dialog.show();
        ASSERT_TRUE(m_name && m_password);
    }
    void TearDown() override
    {
        QToolTip::hideText();
        CDialogScript::Clear();
    }

    void Type(const QString& name, const QString& password)
    {
        m_name->clear();
        QTest::keyClicks(m_name, name);
        m_password->clear();
        QTest::keyClicks(m_password, password);
    }

    static QString Tip()
    {
        QLabel* tip = ShownTip();
        return tip ? tip->text() : QString();
    }

    COtherClientUserLoginWidget m_dialog{nullptr};
    QLineEdit* m_name = m_dialog.findChild<QLineEdit*>("m_pLineEditUserName");
    QLineEdit* m_password = m_dialog.findChild<QLineEdit*>("m_pLineEditPassword");
};

TEST_F(OtherClientUserLoginWidgetTest, TheFrameIsTheSameInBothModes)
{
    for (const auto mode : {COtherClientUserLoginWidget::kRegisterMode, COtherClientUserLoginWidget::kLoginMode}) {
        COtherClientUserLoginWidget dialog(&m_dialog);
        dialog.SetMode(mode);
        EXPECT_EQ(dialog.parentWidget(), nullptr) << "a window of its own";
        EXPECT_EQ(dialog.GetTitle(), "Verify Portalis User") << mode;
        EXPECT_EQ(dialog.size(), QSize(365, 200)) << mode;
        EXPECT_EQ(dialog.GetConfirmBtn()->text(), "Start Synchronize");
        EXPECT_EQ(dialog.GetCancelBtn()->text(), "Cancel");
        EXPECT_TRUE(dialog.GetLeftBtn()->isHidden());
        EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
        EXPECT_TRUE(dialog.findChildren<QCheckBox*>().isEmpty()) << "no automatic-login box";
        dialog.show();
        EXPECT_GE(dialog.GetConfirmBtn()->width(), dialog.GetConfirmBtn()->sizeHint().width())
            << "the confirm text is not clipped";
    }
    EXPECT_EQ(m_password->echoMode(), QLineEdit::Password);
}

TEST_F(OtherClientUserLoginWidgetTest, TheCheckNamesTheFirstFaultAtItsBox)
{
    const struct
    {
        const char* what;
        const char* name;
        const char* password;
        const char* tip;  // empty: accepted
        const char* focus;
    } cases[] = {
        {"an empty name, before the empty password", "", "", "User Name can not be empty", "m_pLineEditUserName"},
        {"an empty name with a good password", "", "Good-pass1", "User Name can not be empty", "m_pLineEditUserName"},
        {"the password is the name, though the rule would pass it", "Admin-2024", "Admin-2024", kSameAsName,
         "m_pLineEditPassword"},
        {"the password is the name reversed", "Admin-2024", "4202-nimdA", kSameAsName, "m_pLineEditPassword"},
        {"a weak name-like password", "abc", "abc", kSameAsName, "m_pLineEditPassword"},
        {"too short", "wall", "Ab1-", kWeak, "m_pLineEditPassword"},
        {"one kind only", "wall", "abcdefghij", kWeak, "m_pLineEditPassword"},
        {"an empty password", "wall", "", kWeak, "m_pLineEditPassword"},
        {"a good password", "wall", "Wallpass-1", "", nullptr},
    };
    for (const auto& c : cases) {
        QToolTip::hideText();
        Type(c.name, c.password);
        m_dialog.GetCancelBtn()->setFocus();
        const bool accepted = m_dialog.CheckValid();
        EXPECT_EQ(accepted, *c.tip == '\0') << c.what;
        EXPECT_EQ(Tip(), c.tip) << c.what;
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus) << c.what;
        }
        EXPECT_EQ(m_name->text(), c.name) << c.what << ": the boxes stay as typed";
    }
}

TEST_F(OtherClientUserLoginWidgetTest, OnlyAPassingConfirmAcceptsAndTakesWhatWasTyped)
{
    const struct
    {
        const char* what;
        const char* name;
        const char* password;
        std::function<void(COtherClientUserLoginWidget&)> act;
        int result;  // -1: still open
        QStringList read;
    } cases[] = {
        {"confirm with a good entry", "door-2", "Doorpass-e",
         [](COtherClientUserLoginWidget& d) { d.GetConfirmBtn()->click(); }, QDialog::Accepted,
         {"door-2", "Doorpass-e", "auto"}},
        {"confirm with a weak entry", "door-2", "weak",
         [](COtherClientUserLoginWidget& d) { d.GetConfirmBtn()->click(); }, -1, {"door", "Doorpass-d", "auto"}},
        {"Return in the password box", "door-2", "Doorpass-e",
         [](COtherClientUserLoginWidget& d) {
             QTest::keyClick(d.findChild<QLineEdit*>("m_pLineEditPassword"), Qt::Key_Return);
         },
         -1, {"door", "Doorpass-d", "auto"}},
        {"Enter in the user-name box", "door-2", "Doorpass-e",
         [](COtherClientUserLoginWidget& d) {
             QTest::keyClick(d.findChild<QLineEdit*>("m_pLineEditUserName"), Qt::Key_Enter);
         },
         -1, {"door", "Doorpass-d", "auto"}},
        {"cancel", "door-2", "Doorpass-e", [](COtherClientUserLoginWidget& d) { d.GetCancelBtn()->click(); },
         QDialog::Rejected, {"door", "Doorpass-d", "auto"}},
    };
    for (const auto& c : cases) {
        COtherClientUserLoginWidget dialog(nullptr);
        dialog.SetUserInfo("door", "Doorpass-d", true);
        bool open = false;
        CDialogScript::Push({"corvane::COtherClientUserLoginWidget", 5, [&](CBaseDialog& shown) {
                                 auto& login = static_cast<COtherClientUserLoginWidget&>(shown);
                                 EXPECT_EQ(login.findChild<QLineEdit*>("m_pLineEditUserName")->text(), "door");
                                 auto* name = login.findChild<QLineEdit*>("m_pLineEditUserName");
                                 auto* password = login.findChild<QLineEdit*>("m_pLineEditPassword");
                                 name->clear();
                                 QTest::keyClicks(name, c.name);
                                 password->clear();
                                 QTest::keyClicks(password, c.password);
                                 c.act(login);
                                 open = login.isVisible();
                             }});
        const int result = dialog.exec();
        EXPECT_EQ(open, c.result == -1) << c.what;
        EXPECT_EQ(result, c.result == -1 ? 5 : c.result) << c.what;
        QString name;
        QString password;
        bool autoLogin = false;
        dialog.GetUserInfo(name, password, autoLogin);
        EXPECT_EQ((QStringList{name, password, autoLogin ? "auto" : "manual"}), c.read) << c.what;
    }
}

TEST_F(OtherClientUserLoginWidgetTest, WithoutAGivenLoginTheBoxesAreEmptyAndTypingShowsNoStrength)
{
    EXPECT_TRUE(m_name->text().isEmpty());
    EXPECT_TRUE(m_password->text().isEmpty());
    QString name = "x";
    QString password = "y";
    bool autoLogin = true;
    m_dialog.GetUserInfo(name, password, autoLogin);
    EXPECT_EQ((QStringList{name, password}), (QStringList{"", ""}));
    EXPECT_FALSE(autoLogin);

    Type("wall", "Wallpass-1");
    for (const char* label : {"m_pLabelTip", "m_pLabelTip2"})
        EXPECT_TRUE(m_dialog.findChild<QLabel*>(label)->text().isEmpty()) << label;
    EXPECT_TRUE(m_dialog.findChild<QLabel*>("m_pLabelTip2")->isHidden());
    EXPECT_TRUE(Tip().isEmpty());
    Screenshot("other-client-login", &m_dialog);
}

}  // namespace other_client_user_login_widget_test
}  // namespace corvane::test
