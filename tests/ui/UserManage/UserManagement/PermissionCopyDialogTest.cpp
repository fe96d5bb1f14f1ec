#include "ui/UserManage/UserManagement/PermissionCopyDialog.h"

#include <string>
#include <vector>

#include <QStringList>
#include <QTreeView>

#include <gtest/gtest.h>

#include "../PermissionSiteTest.h"
#include "support/Screenshot.h"
#include "ui/UserManage/UserPms.h"

namespace permission_copy_dialog_test {

using corvane::Permission;
using corvane::UserRole::Administrator;
using corvane::UserRole::Operator;

// Besides "super", "admin" and "guard": "admin2" and the operators "guard2" and "guard3".
class PermissionCopyDialogTest : public corvane::test::PermissionSiteTest
{
protected:
    void SetUp() override
    {
        PermissionSiteTest::SetUp();
        RegisterManager();
        AddCameras(2, 4);
        for (const auto& [name, role] :
             {std::pair{"admin2", Administrator}, std::pair{"guard2", Operator}, std::pair{"guard3", Operator}})
            ASSERT_NE(Users()->CreateUser(name, Digest(name), role), nullptr);
    }

    static corvane::CUser* User(const std::string& name) { return Users()->FindUserByName(name); }

    static void Grant(const std::string& name, const std::vector<Permission>& permissions)
    {
        ASSERT_TRUE(User(name)->SetAllPermissions(permissions));
    }

    static QStringList Stored(const std::string& name)
    {
        std::vector<Permission> permissions;
        User(name)->GetAllPermissions(permissions);
        QStringList texts;
        for (const Permission& p : permissions)
            texts << QStringLiteral("%1:%2").arg(p.type).arg(p.IParam);
        return texts;
    }

    static QStringList Receivers(CPermissionCopyDialog& dialog)
    {
        const QAbstractItemModel* model = dialog.findChild<QTreeView*>("pUserView")->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }

    static void Check(CPermissionCopyDialog& dialog, const QStringList& names)
    {
        QAbstractItemModel* model = dialog.findChild<QTreeView*>("pUserView")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (names.contains(model->index(row, 0).data().toString()))
                model->setData(model->index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
        }
    }
};

struct ReceiverCase
{
    const char* shows;
    const char* login;
    const char* source;
    QStringList receivers;
};

const ReceiverCase kReceiverCases[] = {
    {"the super user copies to everyone but himself and the source",
     "super",
     "admin",
     {"guard", "admin2", "guard2", "guard3"}},
    {"an administrator copies only to operators, never to a peer, whoever the source",
     "admin",
     "admin",
     {"guard", "guard2", "guard3"}},
    {"an operator as source goes to the other operators", "admin", "guard", {"guard2", "guard3"}},
};

class PermissionCopyReceiverTest : public PermissionCopyDialogTest, public ::testing::WithParamInterface<ReceiverCase>
{
};

TEST_P(PermissionCopyReceiverTest, OnlyAccountsTheLoggedInUserOutranksAreListed)
{
    const ReceiverCase& c = GetParam();
    SCOPED_TRACE(c.shows);
    ASSERT_TRUE(Login(c.login));
    CPermissionCopyDialog dialog(User(c.source), nullptr);
    EXPECT_EQ(Receivers(dialog), c.receivers);
}

INSTANTIATE_TEST_SUITE_P(Logins, PermissionCopyReceiverTest, ::testing::ValuesIn(kReceiverCases));

TEST_F(PermissionCopyDialogTest, OnlyRecordsOfTheReceiversRoleThatTheLoggedInUserHoldsAreCopied)
{
    Grant("admin", {UserPms::Record(Permission::UserManage, -1), UserPms::Record(Permission::LiveView, 1),
                    UserPms::Record(Permission::DeviceManage, -1)});
    Grant("guard", {UserPms::Record(Permission::LiveView, 1), UserPms::Record(Permission::LiveView, 2)});
    Grant("guard3", {UserPms::Record(Permission::Capture, 4)});
    ASSERT_TRUE(Login("admin"));
    CPermissionCopyDialog dialog(User("guard"), nullptr);
    corvane::test::Screenshot(QStringLiteral("permission-copy-dialog"), &dialog);
    Check(dialog, {"guard2"});
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("guard2"), QStringList{"1:1"}) << "camera 2 is not the administrator's to give";
    EXPECT_EQ(Stored("guard3"), QStringList{"3:4"}) << "not checked, not touched";

    CPermissionCopyDialog own(User("admin"), nullptr);
    Check(own, {"guard3"});
    own.GetConfirmBtn()->click();
    EXPECT_EQ(Stored("guard3"), QStringList{"1:1"}) << "device and user management are no operator's";
}

TEST_F(PermissionCopyDialogTest, TheSuperUserAsSourceGivesTheReceiversRoleItsFullDefaults)
{
    ASSERT_TRUE(Login("super"));
    CPermissionCopyDialog dialog(User("super"), nullptr);
    Check(dialog, {"guard2"});
    dialog.GetConfirmBtn()->click();
    const QStringList stored = Stored("guard2");
    EXPECT_EQ(stored.filter(QRegExp("^1:")), (QStringList{"1:1", "1:3", "1:2", "1:4"}));
    EXPECT_EQ(stored.filter(QRegExp("^412:")).size(), 10) << "each access-control sub-permission";
    EXPECT_EQ(stored.filter(QRegExp("^420:")), (QStringList{"420:1", "420:2"}));
    EXPECT_TRUE(stored.filter(QRegExp("^300:")).isEmpty());
}

TEST_F(PermissionCopyDialogTest, AnAccountNoLongerOutrankedIsLeftAsItIs)
{
    Grant("admin", {UserPms::Record(Permission::LiveView, 1)});
    Grant("guard2", {UserPms::Record(Permission::Capture, 4)});
    ASSERT_TRUE(Login("admin"));
    CPermissionCopyDialog dialog(User("admin"), nullptr);
    Check(dialog, {"guard2"});
    ASSERT_TRUE(User("guard2")->SetUserInfos("guard2", std::string(), Administrator, false));
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(Stored("guard2"), QStringList{"3:4"});
}

}  // namespace permission_copy_dialog_test
