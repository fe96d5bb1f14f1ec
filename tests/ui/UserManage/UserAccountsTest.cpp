#include "UserAccountsTest.h"

#include <QApplication>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/UserManage/UserLogin.h"

namespace corvane::test {

namespace {

CSystemManager* SystemManager()
{
    return Foundry::CSingleton<CSystemManager>::Instance();
}

void ResetScreen()
{
    CorvaGUIToolkit::CDialogScript::Clear();
    Dataloom::CInformationMgr().CloseAllNotices();
    Corvane::CViewStoregeManager::Instance()->UnInit();
}

}  // namespace

UserAccountsTest::UserAccountsTest() : m_localData(&m_logStore) {}

void UserAccountsTest::SetUp()
{
    DataDirTest::SetUp();
    Foundry::CSingleton<CEntityDBConn>::Instance()->Reopen();
    Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();
    Foundry::CSingleton<CLocalDBConn>::Instance()->Reopen();
    // Account names are stored encrypted.
    m_previousAESParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
    SystemManager()->InitManager();
    // The options a previous test set stay in memory over an empty table.
    ASSERT_TRUE(SystemManager()->GetSystemConfig()->Default());
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(
        &m_systemManager, &m_localData, nullptr, nullptr);
    ResetScreen();
}

void UserAccountsTest::TearDown()
{
    EXPECT_EQ(0, CorvaGUIToolkit::CDialogScript::PendingCount()) << "every scripted answer is used";
    ResetScreen();
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    SystemManager()->UninitManager();
    Foundry::Encrypt::SetAESParams(m_previousAESParams);
    DataDirTest::TearDown();
}

CUserConfig& UserAccountsTest::Users()
{
    return *SystemManager()->GetUserConfig();
}

CSystemConfig& UserAccountsTest::SystemConfig()
{
    return *SystemManager()->GetSystemConfig();
}

CUser* UserAccountsTest::CreateUser(const std::string& name, const std::string& password, UserRole::Type role)
{
    CUser* user = Users().CreateUser(name, CUserConfig::PasswordDigest(password), role);
    EXPECT_NE(nullptr, user) << name;
    return user;
}

std::string UserAccountsTest::LoginUserName()
{
    const CUser* user = Users().GetLoginUser();
    return user ? user->GetName() : std::string();
}

CParam UserAccountsTest::Param(const QString& name, const QString& password)
{
    return CParam{name, CUserLogin::PasswordDigest(password), -1};
}

CTestPage* UserAccountsTest::AddPage(const QString& frameID, const QString& work)
{
    auto* page = new CTestPage(frameID, m_journal);
    page->SetWork(work);
    Corvane::CViewStoregeManager::Instance()->Register(Corvane::CViewStoregeManager::ManagerList, page);
    return page;
}

std::vector<std::pair<std::int32_t, std::string>> UserAccountsTest::SystemLogs() const
{
    std::vector<std::pair<std::int32_t, std::string>> logs;
    for (const SystemLogStruct& log : m_logStore.system)
        logs.emplace_back(log.LogType, log.UserName);
    return logs;
}

std::vector<std::int32_t> UserAccountsTest::OperationLogKinds() const
{
    std::vector<std::int32_t> kinds;
    for (const OperationLogStruct& log : m_logStore.operation)
        kinds.push_back(log.LogType);
    return kinds;
}

QStringList UserAccountsTest::NoticeTexts()
{
    return corvane::test::ShownNotices();
}

}  // namespace corvane::test
