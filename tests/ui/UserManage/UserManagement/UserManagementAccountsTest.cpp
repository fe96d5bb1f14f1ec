#include "ui/UserManage/UserManagement/UserManagement.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTreeView>

#include <gtest/gtest.h>

#include "../PermissionSiteTest.h"
#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ToolPushButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "MainWindow/TestPage.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/UserManage/UserManagementInterface.h"
#include "ui/UserManage/UserPms.h"

namespace user_management_accounts_test {

using corvane::Permission;

// The page over the permission site, with a page of the main window that
// notes its refreshes and the client configuration kept in the data directory.
class UserManagementAccountsTest : public corvane::test::PermissionSiteTest
{
protected:
    void SetUp() override
    {
        PermissionSiteTest::SetUp();
        ClientConfig()->LoadConfigXml(DataDir() + "/Setup.xml");
        Corvane::CViewStoregeManager::Instance()->Register(Corvane::CViewStoregeManager::ManagerList,
                                                           new corvane::test::CTestPage("Other", m_journal));
    }

    void TearDown() override
    {
        Corvane::CViewStoregeManager::Instance()->UnInit();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        PermissionSiteTest::TearDown();
    }

    static Dataloom::CClientConfigManager* ClientConfig()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
    }

    static QStringList Types(const std::string& name)
    {
        std::vector<Permission> permissions;
        Users()->FindUserByName(name)->GetAllPermissions(permissions);
        QStringList types;
        for (const Permission& p : permissions)
            types << QString::number(p.type);
        return types;
    }

    int Refreshes() const { return int(m_journal.count("Other:Update")); }

    static QStringList Logs(std::int32_t type)
    {
        QStringList names;
        for (const corvane::OperationLogStruct& log : OperationLogs()) {
            if (log.LogType == type)
                names << QString::fromStdString(log.ElementName);
        }
        return names;
    }

    QStringList m_journal;
};

TEST_F(UserManagementAccountsTest, AddModifyAndCopyAreOffered)
{
    ASSERT_TRUE(Login("super"));
    CUserManagement page;
    page.OnUpdate();
    for (const char* button : {"pAddBtn", "pModifyBtn", "pRemoveBtn", "pCopyBtn"})
        EXPECT_FALSE(page.findChild<CorvaGUIToolkit::CToolPushButton*>(button)->isHidden()) << button;
}

TEST_F(UserManagementAccountsTest, AnAddedAccountIsLoggedAndMadeCurrentAndACancelledOneLeavesNothing)
{
    ASSERT_TRUE(Login("super"));
    CUserManagement page;
    page.OnUpdate();
    CorvaGUIToolkit::CDialogScript::Push(0, "CUserConfigDlg");
    page.OnAddUser();
    EXPECT_EQ(page.findChild<QTreeView*>()->model()->rowCount(), 4) << "the All User row and the three accounts";
    EXPECT_TRUE(Logs(1900).isEmpty());

    CorvaGUIToolkit::CDialogScript::Push(
        {"CUserConfigDlg", std::nullopt, [](CorvaGUIToolkit::CBaseDialog& dialog) {
             dialog.findChild<QLineEdit*>("pUserName")->setText("night");
             dialog.findChild<QLineEdit*>("pPassword")->setText("Gate2025pass");
             dialog.findChild<QLineEdit*>("pVerifyPassword")->setText("Gate2025pass");
             static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetCancelBtn()->click();
         }});
    page.OnAddUser();
    EXPECT_EQ(Logs(1900), QStringList{"night"});
    const QModelIndex current = page.findChild<QTreeView*>()->currentIndex();
    EXPECT_EQ(current.sibling(current.row(), 1).data().toString(), "night");
}

TEST_F(UserManagementAccountsTest, AnAdministratorCannotOpenAnotherAdministrator)
{
    ASSERT_NE(Users()->CreateUser("admin2", Digest("admin2"), corvane::UserRole::Administrator), nullptr);
    ASSERT_TRUE(Users()->FindUserByName("admin")->SetAllPermissions({UserPms::Record(Permission::UserManage, -1)}));
    ASSERT_TRUE(Login("super"));
    CUserManagement page;
    page.OnUpdate();
    auto* view = page.findChild<QTreeView*>();
    // The super user's list stays shown when the administrator takes over.
    view->setCurrentIndex(view->model()->index(4, 0));
    ASSERT_EQ(view->currentIndex().sibling(4, 1).data().toString(), "admin2");
    ASSERT_TRUE(Login("admin"));
    page.OnModifyUser();
    EXPECT_TRUE(CorvaGUIToolkit::CDialogScript::Journal().empty()) << "no dialog for a peer";
    view->setCurrentIndex(view->model()->index(2, 0));
    CorvaGUIToolkit::CDialogScript::Push(0, "CUserConfigDlg");
    page.OnModifyUser();
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::Journal().size(), 1u) << "an administrator opens his own account";
}

TEST_F(UserManagementAccountsTest, WithoutTheRightADoubleClickOpensOnlyTheOwnAccount)
{
    ASSERT_TRUE(Login("admin"));
    CUserManagement page;
    page.OnUpdate();
    auto* view = page.findChild<QTreeView*>();
    ASSERT_EQ(view->model()->index(2, 1).data().toString(), "guard");
    view->setCurrentIndex(view->model()->index(2, 0));
    page.OnDoubleClicked(view->model()->index(2, 0));
    EXPECT_TRUE(CorvaGUIToolkit::CDialogScript::Journal().empty());
    view->setCurrentIndex(view->model()->index(1, 0));
    CorvaGUIToolkit::CDialogScript::Push(0, "CUserConfigDlg");
    page.OnDoubleClicked(view->model()->index(1, 0));
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::Journal().size(), 1u);
}

TEST_F(UserManagementAccountsTest, AKindIsGrantedOnceWhenItBecomesSupportedAndTakenWhenItGoes)
{
    Controller()->UninitAlarmListener();
    ASSERT_TRUE(
        Users()->FindUserByName("admin")->SetAllPermissions({UserPms::Record(Permission::VideoWallConfig, -1)}));
    CUserManagement page;

    Controller()->InitAlarmListener(&m_marb, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Types("admin"), (QStringList{"403", "300", "201"})) << "403 is held already";
    EXPECT_TRUE(Types("guard").isEmpty()) << "operators are not granted";
    EXPECT_EQ(Refreshes(), 1);

    // The super user takes device management away; the same kinds announced again give nothing back.
    ASSERT_TRUE(
        Users()->FindUserByName("admin")->SetAllPermissions({UserPms::Record(Permission::OperateVideoWall, -1)}));
    emit Controller()->SignalSupportDeviceTypeUpdated();
    CUserManagement restarted;
    emit Controller()->SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(Types("admin"), QStringList{"201"});
    EXPECT_EQ(Refreshes(), 1);

    ASSERT_TRUE(Users()->FindUserByName("admin")->SetAllPermissions(
        {UserPms::Record(Permission::DeviceManage, -1), UserPms::Record(Permission::OperateVideoWall, -1)}));
    Controller()->UninitAlarmListener();
    EXPECT_EQ(Types("admin"), QStringList{"201"}) << "the kind went";
    Controller()->InitAlarmListener(&m_marb, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Types("admin"), (QStringList{"201", "300"})) << "and came back";
}

TEST_F(UserManagementAccountsTest, TheKindsSupportedAtStartAreGrantedOnceThePageIsMade)
{
    {
        Corvane::CUserManagementInterface entry;
        entry.InitUi();
        EXPECT_EQ(Types("admin"), (QStringList{"300", "201", "403"}));
    }
    // Taken away by the super user, they are not given back at the next start.
    ASSERT_TRUE(Users()->FindUserByName("admin")->SetAllPermissions({}));
    Corvane::CUserManagementInterface entry;
    entry.InitUi();
    EXPECT_TRUE(Types("admin").isEmpty());
}

}  // namespace user_management_accounts_test
