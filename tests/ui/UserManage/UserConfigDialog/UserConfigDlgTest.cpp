#include "ui/UserManage/UserConfigDialog/UserConfigDlg.h"

#include <string>
#include <vector>

#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

#include <gtest/gtest.h>

#include "../PermissionSiteTest.h"
#include "CorvaGUIToolkit/HeaderView.h"
#include "CorvaGUIToolkit/TableView.h"
#include "support/ClientLook.h"
#include "support/Screenshot.h"
#include "ui/UserManage/CorvaneUserCom.h"
#include "ui/UserManage/UserPms.h"

namespace user_config_dlg_test {

using corvane::Permission;
using corvane::UserRole::Administrator;
using corvane::UserRole::Operator;

constexpr const char* kGoodPassword = "Gate2025pass";

Permission Record(Permission::Type type, std::int32_t iParam)
{
    return UserPms::Record(type, iParam);
}

// Two groups sharing four cameras over the permission site.
class UserConfigDlgTest : public corvane::test::PermissionSiteTest
{
protected:
    void SetUp() override
    {
        PermissionSiteTest::SetUp();
        RegisterManager();
        AddCameras(2, 4);
    }

    void TearDown() override
    {
        QToolTip::hideText();
        PermissionSiteTest::TearDown();
    }

    static QLineEdit* Field(CUserConfigDlg& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }
    static QComboBox* Combo(CUserConfigDlg& dialog, const char* name) { return dialog.findChild<QComboBox*>(name); }

    static void Fill(CUserConfigDlg& dialog, const QString& name, const QString& password, const QString& verify)
    {
        Field(dialog, "pUserName")->setText(name);
        Field(dialog, "pPassword")->setText(password);
        Field(dialog, "pVerifyPassword")->setText(verify);
    }

    static std::size_t AccountCount()
    {
        std::vector<corvane::CUser*> users;
        Users()->GetAllUsers(users);
        return users.size();
    }

    static std::vector<Permission> Stored(const std::string& name)
    {
        std::vector<Permission> permissions;
        Users()->FindUserByName(name)->GetAllPermissions(permissions);
        return permissions;
    }

    static int CountOf(const std::vector<Permission>& permissions, Permission::Type type)
    {
        return int(std::count_if(permissions.begin(), permissions.end(),
                                 [type](const Permission& p) { return p.type == type; }));
    }

    // The check states of the permission-type rows that may be used, "+" for checked.
    static QString TypeStates(CUserConfigDlg& dialog)
    {
        const QAbstractItemModel* model = dialog.findChild<QTreeView*>("m_pLeftTreeView")->model();
        QString states;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (model->flags(index) & Qt::ItemIsUserCheckable)
                states += index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? '+' : '-';
        }
        return states;
    }

    static void ClickHeaderBox(CUserConfigDlg& dialog)
    {
        auto* header =
            qobject_cast<CorvaGUIToolkit::CHeaderView*>(dialog.findChild<QTreeView*>("m_pLeftTreeView")->header());
        ASSERT_NE(header, nullptr);
        const QRect section(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect(section).center());
    }
};

TEST_F(UserConfigDlgTest, ANewAccountIsStoredOnlyBySaveWithItsRoleAndDefaults)
{
    ASSERT_TRUE(Login("super"));
    {
        CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
        EXPECT_EQ(AccountCount(), 3u) << "nothing is stored while the dialog is open";
    }
    EXPECT_EQ(AccountCount(), 3u) << "a closed dialog leaves nothing behind";

    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
    corvane::test::Screenshot(QStringLiteral("add-user-dialog"), &dialog);
    Fill(dialog, "", kGoodPassword, kGoodPassword);
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog stays open";
    Fill(dialog, "night", kGoodPassword, kGoodPassword);
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetAddUserName(), "night");
    EXPECT_EQ(AccountCount(), 4u) << "exactly one account";
    const corvane::CUser* night = Users()->FindUserByName("night");
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->GetRole(), Administrator);
    const std::vector<Permission> stored = Stored("night");
    EXPECT_EQ(CountOf(stored, Permission::LiveView), 4) << "one per camera";
    EXPECT_EQ(CountOf(stored, Permission::UserManage), 1);
    EXPECT_TRUE(Users()->UserLogin("night", corvane::CUserConfig::PasswordDigest(kGoodPassword)));
}

struct FieldCase
{
    const char* shows;
    const char* name;
    const char* password;
    const char* verify;
    const char* field;
    const char* tip;
};

const FieldCase kFieldCases[] = {
    {"an empty name", "", kGoodPassword, kGoodPassword, "pUserName", "User name cannot be empty."},
    {"a password of seven characters", "night", "Gate202", "Gate202", "pPassword",
     "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character "
     "for your password with at least two kinds of them contained."},
    {"the name written backwards", "Nightwatch12", "21hctawthgiN", "21hctawthgiN", "pPassword",
     "Password can not same with username or reverse with username."},
    {"a confirmation that differs", "night", kGoodPassword, "Gate2025pasS", "pVerifyPassword",
     "The password you typed do not match."},
    {"a name that is taken", "guard", kGoodPassword, kGoodPassword, "pUserName", "This user name already exist."},
};

class UserConfigFieldTest : public UserConfigDlgTest, public ::testing::WithParamInterface<FieldCase>
{
};

TEST_P(UserConfigFieldTest, AWrongFieldGetsTheFocusAndTheTipAndNothingIsStored)
{
    const FieldCase& c = GetParam();
    SCOPED_TRACE(c.shows);
    ASSERT_TRUE(Login("super"));
    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    Fill(dialog, c.name, c.password, c.verify);
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(QToolTip::text().replace('\n', ' '), QString::fromLatin1(c.tip));
    EXPECT_EQ(QApplication::focusWidget(), Field(dialog, c.field));
    EXPECT_EQ(AccountCount(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Fields, UserConfigFieldTest, ::testing::ValuesIn(kFieldCases));

TEST_F(UserConfigDlgTest, AnAdministratorAddsOperatorsOnlyAndGrantsOnlyWhatHeHolds)
{
    ASSERT_TRUE(Users()->FindUserByName("admin")->SetAllPermissions(
        {Record(Permission::UserManage, -1), Record(Permission::LiveView, 1)}));
    ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions(
        {Record(Permission::LiveView, 1), Record(Permission::LiveView, 2)}));
    ASSERT_TRUE(Login("admin"));
    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
    QComboBox* role = Combo(dialog, "pUserType");
    EXPECT_EQ(role->currentData().toInt(), Operator);
    EXPECT_FALSE(role->isEnabled());
    QComboBox* sources = Combo(dialog, "pUserCombo");
    ASSERT_EQ(sources->count(), 3);
    EXPECT_EQ(sources->itemText(0), QString()) << "the role's defaults";
    EXPECT_EQ(sources->itemText(1), "admin");
    EXPECT_EQ(sources->itemText(2), "guard");

    sources->setCurrentIndex(2);
    Fill(dialog, "night", kGoodPassword, kGoodPassword);
    dialog.OnSaveBtnClicked();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const std::vector<Permission> stored = Stored("night");
    ASSERT_EQ(stored.size(), 1u) << "camera 2 is not the administrator's to give";
    EXPECT_EQ(stored[0].IParam, 1);
}

TEST_F(UserConfigDlgTest, ModifyingTheRoleNeedsTheOldPasswordAndKeepsThePassword)
{
    ASSERT_TRUE(Login("super"));
    corvane::CUser* guard = Users()->FindUserByName("guard");
    CUserConfigDlg dialog(CUserConfigDlg::Modify, guard, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    Combo(dialog, "pUserType")->setCurrentIndex(0);
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(QToolTip::text(), "The old password is required.");
    Field(dialog, "m_pLineEditOriginPassword")->setText("wrong-pw1");
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(QToolTip::text(), "Incorrect old password.");
    EXPECT_EQ(guard->GetRole(), Operator);

    Field(dialog, "m_pLineEditOriginPassword")->setText(QString::fromStdString(Password("guard")));
    Field(dialog, "pVerifyPassword")->setText("something else");
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "a password field holding the mask is no new password";
    EXPECT_EQ(guard->GetRole(), Administrator);
    EXPECT_TRUE(Login("guard")) << "the password is unchanged";
}

TEST_F(UserConfigDlgTest, TheHeaderBoxFollowsTheRowsInEveryDialog)
{
    ASSERT_TRUE(Login("super"));
    for (int dialogs = 0; dialogs < 2; ++dialogs) {
        SCOPED_TRACE(dialogs);
        CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
        dialog.show();
        const QString all = TypeStates(dialog);
        ASSERT_FALSE(all.contains('-')) << "a new administrator holds every type";
        ClickHeaderBox(dialog);
        EXPECT_FALSE(TypeStates(dialog).contains('+')) << "all checked: the click unchecks them";
        ClickHeaderBox(dialog);
        EXPECT_EQ(TypeStates(dialog), all);
    }
}

// In the client's font the caption "Permission Copy" and its box need more
// than the permission panel's 300 pixels: the box shows whole, its arrow
// included, and so does its caption.
TEST_F(UserConfigDlgTest, ThePermissionCopyBoxShowsWholeInTheClientsFont)
{
    const corvane::test::ClientLook look;
    ASSERT_TRUE(Login("super"));
    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QComboBox* copy = Combo(dialog, "pUserCombo");
    ASSERT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->visibleRegion().boundingRect(), copy->rect()) << "the box is cut";
    EXPECT_EQ(copy->width(), 170);
    const auto* caption = dialog.findChild<QLabel*>("label_7");
    EXPECT_GE(caption->width(), caption->sizeHint().width());
    EXPECT_EQ(caption->visibleRegion().boundingRect(), caption->rect());
    corvane::test::Screenshot(QStringLiteral("add-user-dialog-client-font"), &dialog);
}

TEST_F(UserConfigDlgTest, ReturnSavesAndEscapeDoesNot)
{
    ASSERT_TRUE(Login("super"));
    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
    Fill(dialog, "night", kGoodPassword, kGoodPassword);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_EQ(Users()->FindUserByName("night"), nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_NE(Users()->FindUserByName("night"), nullptr);
}

TEST_F(UserConfigDlgTest, TickingACameraGrantsItAndTheGroupShowsHowManyAreHeld)
{
    ASSERT_TRUE(Login("super"));
    corvane::CUser* guard = Users()->FindUserByName("guard");
    CUserConfigDlg dialog(CUserConfigDlg::Modify, guard, nullptr);
    auto* resources = dialog.findChild<QTreeView*>("m_pRightTreeView");
    QAbstractItemModel* model = resources->model();
    const QModelIndex group = model->index(0, 0);
    ASSERT_EQ(group.data().toString(), "Group 1");
    model->setData(model->index(1, 0, group), int(Qt::Checked), Qt::CheckStateRole);
    EXPECT_EQ(group.data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    model->setData(group, int(Qt::Checked), Qt::CheckStateRole);
    EXPECT_EQ(group.data(Qt::CheckStateRole).toInt(), Qt::Checked);

    Field(dialog, "m_pLineEditOriginPassword")->setText(QString::fromStdString(Password("guard")));
    dialog.OnSaveBtnClicked();
    const std::vector<Permission> stored = Stored("guard");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].IParam, 3) << "ticked first";
    EXPECT_EQ(stored[1].IParam, 1);
}

TEST_F(UserConfigDlgTest, TheStrengthBarLightsAsManyBarsAsThePasswordsLevel)
{
    ASSERT_TRUE(Login("super"));
    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
    const QImage grey = QPixmap(":/Corvane/Icon/Images/Public/Icon/grey.png").toImage();
    const QImage yellow = QPixmap(":/Corvane/Icon/Images/Public/Icon/yellow.png").toImage();
    const auto bars = [&dialog] {
        std::vector<QImage> pictures;
        for (const char* name : {"m_pLabelLevel1", "m_pLabelLevel2", "m_pLabelLevel3"})
            pictures.push_back(dialog.findChild<QLabel*>(name)->pixmap(Qt::ReturnByValue).toImage());
        return pictures;
    };
    Field(dialog, "pUserName")->setText("night");
    Field(dialog, "pPassword")->setText(kGoodPassword);
    EXPECT_EQ(bars(), (std::vector<QImage>{yellow, yellow, grey})) << "three kinds of characters: level 2";
    Field(dialog, "pPassword")->clear();
    EXPECT_EQ(bars(), (std::vector<QImage>{grey, grey, grey}));
}

TEST_F(UserConfigDlgTest, AStoreThatRefusesTheAccountIsToldAndTheDialogStaysOpen)
{
    // 51 accounts, the limit.
    for (int n = 4; n <= 51; ++n)
        ASSERT_NE(Users()->CreateUser("op" + std::to_string(n), Digest("op"), Operator), nullptr);
    ASSERT_TRUE(Login("super"));
    CUserConfigDlg dialog(CUserConfigDlg::Add, nullptr, nullptr);
    Fill(dialog, "night", kGoodPassword, kGoodPassword);
    dialog.OnSaveBtnClicked();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(OpenNotices().contains("Create user failed.")) << OpenNotices().join('|').toStdString();
    EXPECT_EQ(Users()->FindUserByName("night"), nullptr);
}

struct ModifyCase
{
    const char* shows;
    const char* login;
    const char* edited;
    std::vector<Permission> editedHolds;
    QStringList roles;
    bool roleEnabled;
    bool nameEnabled;
    bool passwordEnabled;
    bool permissionsEditable;
};

const ModifyCase kModifyCases[] = {
    {"the super user's own account keeps its role", "super", "super", {}, {"Super User"}, false, false, true, false},
    {"an administrator may change only his own password",
     "admin",
     "admin",
     {},
     {"Administrator", "Operator"},
     false,
     false,
     true,
     false},
    {"an operator with a right the administrator lacks keeps his password",
     "admin",
     "guard",
     {UserPms::Record(Permission::LiveView, 2)},
     {"Administrator", "Operator"},
     false,
     true,
     false,
     true},
    {"an operator within the administrator's rights",
     "admin",
     "guard",
     {UserPms::Record(Permission::LiveView, 1)},
     {"Administrator", "Operator"},
     false,
     true,
     true,
     true},
    {"the super user changes an administrator's role",
     "super",
     "admin",
     {},
     {"Administrator", "Operator"},
     true,
     true,
     true,
     true},
};

class UserConfigModifyTest : public UserConfigDlgTest, public ::testing::WithParamInterface<ModifyCase>
{
};

TEST_P(UserConfigModifyTest, WhatMayBeChangedFollowsTheRanks)
{
    const ModifyCase& c = GetParam();
    SCOPED_TRACE(c.shows);
    ASSERT_TRUE(Users()->FindUserByName("admin")->SetAllPermissions(
        {UserPms::Record(Permission::UserManage, -1), UserPms::Record(Permission::LiveView, 1)}));
    if (!c.editedHolds.empty()) {
        ASSERT_TRUE(Users()->FindUserByName(c.edited)->SetAllPermissions(c.editedHolds));
    }
    ASSERT_TRUE(Login(c.login));
    CUserConfigDlg dialog(CUserConfigDlg::Modify, Users()->FindUserByName(c.edited), nullptr);
    QComboBox* role = Combo(dialog, "pUserType");
    QStringList roles;
    for (int item = 0; item < role->count(); ++item)
        roles << role->itemText(item);
    EXPECT_EQ(roles, c.roles);
    EXPECT_EQ(role->isEnabled(), c.roleEnabled);
    EXPECT_EQ(Field(dialog, "pUserName")->isEnabled(), c.nameEnabled);
    EXPECT_EQ(Field(dialog, "pPassword")->isEnabled(), c.passwordEnabled);
    EXPECT_EQ(Field(dialog, "pVerifyPassword")->isEnabled(), c.passwordEnabled);
    EXPECT_EQ(dialog.GetConfirmBtn()->isVisibleTo(&dialog), c.permissionsEditable) << "Default Permission";
}

INSTANTIATE_TEST_SUITE_P(Ranks, UserConfigModifyTest, ::testing::ValuesIn(kModifyCases));

}  // namespace user_config_dlg_test
