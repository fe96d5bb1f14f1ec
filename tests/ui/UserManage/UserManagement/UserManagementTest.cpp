#include "ui/UserManage/UserManagement/UserManagement.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QItemSelectionModel>
#include <QPointer>
#include <QStringList>
#include <QTreeView>

#include <gtest/gtest.h>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/ToolPushButton.h"
#include "logical/RunningLoops.h"
#include "support/ClientLook.h"
#include "support/CutTexts.h"
#include "support/Screenshot.h"
#include "ui/ResourceManage/DeviceManager.h"
#include "ui/ResourceManage/GroupMgr.h"
#include "ui/UserManage/UserManagement/UserMgrModel.h"
#include "ui/UserManage/UserManagementInterface.h"

namespace user_management_test {

using corvane::Permission;
using corvane::UserRole::Administrator;
using corvane::UserRole::Operator;

// The fixture's "super", "admin" and "guard", then the accounts a test adds.
class UserManagementTest : public corvane::test::LoggedInUsersTest
{
protected:
    void AddUsers(const std::vector<std::pair<std::string, corvane::UserRole::Type>>& users)
    {
        for (const auto& [name, role] : users)
            ASSERT_NE(Users()->CreateUser(name, Digest(name), role), nullptr) << name;
    }

    static void GrantUserManagement(const std::string& name)
    {
        Permission right;
        right.type = Permission::UserManage;
        ASSERT_TRUE(Users()->FindUserByName(name)->SetAllPermissions({right}));
    }

    // Each row as "number name type", with "(hidden)" for a row the page hides.
    static QStringList Rows(const CUserManagement& page)
    {
        const auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
        const QAbstractItemModel* model = view->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QString text = QStringList{model->index(row, 0).data().toString(), model->index(row, 1).data().toString(),
                                       model->index(row, 2).data().toString()}
                               .join(' ');
            if (view->isRowHidden(row, QModelIndex()))
                text += " (hidden)";
            rows << text;
        }
        return rows;
    }

    static void SelectRows(CUserManagement& page, const std::vector<int>& rows)
    {
        auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
        view->selectionModel()->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    static bool Enabled(const CUserManagement& page, const char* button)
    {
        return page.findChild<CorvaGUIToolkit::CToolPushButton*>(button)->isEnabled();
    }

    // The names of the removal entries of the operation log, in the order written.
    static QStringList RemovalLog()
    {
        std::vector<corvane::OperationLogStruct> logs = OperationLogs();
        std::sort(logs.begin(), logs.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
        QStringList names;
        for (const auto& log : logs)
            if (log.LogType == 1901)
                names << QString::fromStdString(log.ElementName);
        return names;
    }
};

struct ListCase
{
    const char* shows;
    const char* login;
    std::vector<std::pair<std::string, corvane::UserRole::Type>> extra;
    QStringList rows;
};

const ListCase kListCases[] = {
    {"the super user sees the hidden All User row, himself and everyone else from 1", "super",
     {{"guard2", Operator}},
     {"0 All User  (hidden)", "1 super Super User", "2 admin Administrator", "3 guard Operator",
      "4 guard2 Operator"}},
    {"an administrator sees his own row and the operators, no peer and no super user", "admin",
     {{"admin2", Administrator}, {"guard2", Operator}},
     {"0 All User  (hidden)", "1 admin Administrator", "2 guard Operator", "3 guard2 Operator"}},
    {"an operator sees only his own row, numbered 1", "guard", {{"guard2", Operator}}, {"1 guard Operator"}},
};

class UserListTest : public UserManagementTest, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(UserListTest, EachRoleSeesTheAccountsItMayManage)
{
    const ListCase& c = GetParam();
    SCOPED_TRACE(c.shows);
    AddUsers(c.extra);
    ASSERT_TRUE(Login(c.login));
    CUserManagement page;
    page.OnUpdate();
    EXPECT_EQ(Rows(page), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Roles, UserListTest, ::testing::ValuesIn(kListCases));

// In the client's font every name and every role reads whole, "Administrator"
// the widest role, at either screen size the client is used on.
TEST_F(UserManagementTest, EveryNameAndRoleReadsWhole)
{
    corvane::test::ClientLook look;
    AddUsers({{"night-shift-supervisor", Administrator}});
    ASSERT_TRUE(Login("super"));
    for (const QSize screen : {QSize(1024, 768), QSize(1440, 900)}) {
        CUserManagement page;
        page.resize(screen);
        page.show();
        page.OnUpdate();
        const auto* view = page.findChild<QTreeView*>("m_pUserTreeView");
        EXPECT_EQ(corvane::test::CutCells(*view, {1, 2}), "") << screen.width();
        if (screen.width() == 1024)
            corvane::test::Screenshot(QStringLiteral("account-list-client-font-1024"), &page);
    }
}

TEST_F(UserManagementTest, TheAllUserRowStandsForNoAccount)
{
    ASSERT_TRUE(Login("super"));
    CUserMgrModel model;
    model.ReLoad();
    EXPECT_EQ(model.index(0, 1).data(CUserMgrModel::kUserIDRole), QVariant(-1));
    EXPECT_EQ(model.index(0, 3).data().toString(), QString());
    EXPECT_TRUE(model.CanCopyPermissionToOther("admin"));
    EXPECT_TRUE(model.CanCopyPermissionToOther("guard")) << "an operator's permissions may go to an administrator";
    EXPECT_FALSE(model.CanCopyPermissionToOther("All User"));
    ASSERT_TRUE(Login("admin"));
    model.ReLoad();
    EXPECT_FALSE(model.CanCopyPermissionToOther("guard")) << "no other account the administrator outranks";
}

TEST_F(UserManagementTest, AddingStopsAtTheAccountLimit)
{
    ASSERT_TRUE(Login("super"));
    CUserManagement page;
    std::vector<std::pair<std::string, corvane::UserRole::Type>> more;
    for (int n = 4; n < 51; ++n)
        more.emplace_back("op" + std::to_string(n), Operator);
    AddUsers(more);
    page.OnUpdate();
    EXPECT_TRUE(Enabled(page, "pAddBtn")) << "50 accounts";
    AddUsers({{"op51", Operator}});
    page.OnUpdate();
    EXPECT_FALSE(Enabled(page, "pAddBtn")) << "51 accounts";
}

// A page built while the client has no controller (before its start made
// one, or after its end released it) makes none, and offers no change.
TEST_F(UserManagementTest, WithoutTheClientControllerThePageMakesNoneAndOffersNoChange)
{
    ASSERT_TRUE(Login("super"));
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    CUserManagement page;
    page.OnUpdate();
    EXPECT_EQ(CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance(), nullptr);
    EXPECT_FALSE(Enabled(page, "pAddBtn"));
    EXPECT_FALSE(Enabled(page, "pRemoveBtn"));
}

TEST_F(UserManagementTest, RemovingRowsDeletesFromTheBottomWithOneLogEach)
{
    AddUsers({{"guard4", Operator}, {"guard5", Operator}});
    ASSERT_TRUE(Login("super"));
    CUserManagement page;
    page.OnUpdate();
    // Shown, the page refreshes: the picture comes before the selection.
    corvane::test::Screenshot(QStringLiteral("account-list"), &page);
    SelectRows(page, {3, 5});
    CorvaGUIToolkit::CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    page.OnRemoveUser();
    EXPECT_EQ(RemovalLog(), (QStringList{"guard5", "guard"}));
    EXPECT_EQ(Rows(page), (QStringList{"0 All User  (hidden)", "1 super Super User", "2 admin Administrator",
                                       "3 guard4 Operator"}));
}

TEST_F(UserManagementTest, ARefusedQuestionDeletesNothing)
{
    ASSERT_TRUE(Login("super"));
    CUserManagement page;
    page.OnUpdate();
    SelectRows(page, {3});
    CorvaGUIToolkit::CDialogScript::Push(0, "CorvaGUIToolkit::CWarningDlg");
    page.OnRemoveUser();
    EXPECT_NE(Users()->FindUserByName("guard"), nullptr);
    EXPECT_TRUE(RemovalLog().isEmpty());
}

TEST_F(UserManagementTest, TheUserManagementRightRemovesOnlyLowerRanks)
{
    AddUsers({{"admin2", Administrator}});
    GrantUserManagement("admin");
    ASSERT_TRUE(Login("super"));
    CUserManagement page;
    page.OnUpdate();
    // The super user's list is still shown when the administrator takes over.
    page.findChild<QTreeView*>("m_pUserTreeView")->selectAll();
    ASSERT_TRUE(Login("admin"));
    CorvaGUIToolkit::CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
    page.OnRemoveUser();
    EXPECT_EQ(RemovalLog(), QStringList{"guard"});
    for (const char* kept : {"super", "admin", "admin2"})
        EXPECT_NE(Users()->FindUserByName(kept), nullptr) << kept;
}

TEST_F(UserManagementTest, OwnRowInTheSelectionDisablesRemoval)
{
    GrantUserManagement("admin");
    ASSERT_TRUE(Login("admin"));
    CUserManagement page;
    page.OnUpdate();
    SelectRows(page, {2});
    EXPECT_TRUE(Enabled(page, "pRemoveBtn"));
    SelectRows(page, {1, 2});
    EXPECT_FALSE(Enabled(page, "pRemoveBtn"));
}

TEST_F(UserManagementTest, AnAccountMadeElsewhereIsListedOnceTheGuiThreadRuns)
{
    ASSERT_TRUE(Login("super"));
    CUserManagement page;
    page.OnUpdate();
    AddUsers({{"guard9", Operator}});
    corvane::test::WaitForLoop(*corvane::test::CRunningLoops::Notify());
    EXPECT_FALSE(Rows(page).contains("4 guard9 Operator")) << "the notify thread touches no widget";
    QCoreApplication::processEvents();
    EXPECT_TRUE(Rows(page).contains("4 guard9 Operator"));
}

TEST_F(UserManagementTest, TheEntryMakesThePageOnceAtInitUiAndDeletesIt)
{
    ASSERT_TRUE(Login("super"));
    auto entry = std::make_unique<Corvane::CUserManagementInterface>();
    EXPECT_EQ(entry->GetFrameID(), QStringLiteral("AccountManagement"));
    EXPECT_EQ(entry->GetTabName(), QStringLiteral("Account Management"));
    EXPECT_EQ(entry->GetOperatorView(), nullptr) << "before InitUi";
    entry->InitUi();
    QPointer<QWidget> page = entry->GetOperatorView();
    ASSERT_FALSE(page.isNull());
    entry->InitUi();
    EXPECT_EQ(entry->GetOperatorView(), page.data()) << "a second InitUi makes no second page";
    entry->UpdateAfterSwitchUser();
    EXPECT_EQ(Rows(*static_cast<CUserManagement*>(page.data())).size(), 4);
    entry.reset();
    EXPECT_TRUE(page.isNull()) << "the page goes with its entry";
    CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
    CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
}

}  // namespace user_management_test
