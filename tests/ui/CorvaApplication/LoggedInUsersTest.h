#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/PublicInterface/SystemLogStruct.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/RunningLoops.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "support/DataDirTest.h"
#include "support/FewPasswordRounds.h"
#include "ui/CorvaApplication/CorvaApplicationManager.h"

namespace corvane::test {

// Fresh system and local databases with three accounts, one of each role
// ("super", "admin", "guard", each with the password name + "-pw"), and the
// public client controller writing its log entries into the local log.
// Every test starts and ends unlocked, with no dialog scripted.
class LoggedInUsersTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        // The accounts and the log rows keep the user's name encrypted.
        m_previousParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();
        Foundry::CSingleton<CLocalDBConn>::Instance()->Reopen();
        Manager()->InitManager();
        LocalData()->InitManager();
        Controller()->InitController(&m_systemManager, &m_localData, nullptr, nullptr);
        for (const auto& [name, role] :
             {std::pair{"super", UserRole::SuperUser}, std::pair{"admin", UserRole::Administrator},
              std::pair{"guard", UserRole::Operator}}) {
            CUser* user = Users()->CreateUser(name, Digest(name), role);
            ASSERT_NE(user, nullptr) << name;
            m_userIDs.push_back(user->GetID());
        }
        CorvaGUIToolkit::CDialogScript::Clear();
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        Corvane::CCorvaApplicationManager::Instance()->SetLockState(Corvane::SoftWare::Unlocked);
        Corvane::CCorvaApplicationManager::ReleaseInstance();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        LocalData()->UninitManager();
        Manager()->UninitManager();
        Foundry::Encrypt::SetAESParams(m_previousParams);
        DataDirTest::TearDown();
    }

    static CSystemManager* Manager() { return Foundry::CSingleton<CSystemManager>::Instance(); }
    static CUserConfig* Users() { return Manager()->GetUserConfig(); }
    static CLocalDataManager* LocalData() { return Foundry::CSingleton<CLocalDataManager>::Instance(); }
    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    static std::string Password(const std::string& name) { return name + "-pw"; }
    static std::string Digest(const std::string& name) { return CUserConfig::PasswordDigest(Password(name)); }
    static bool Login(const std::string& name) { return Users()->UserLogin(name, Digest(name)); }
    static std::string LoggedInName()
    {
        const CUser* user = Users()->GetLoginUser();
        return user ? user->GetName() : std::string();
    }

    // The kinds of the system-log entries written so far, oldest first.
    std::vector<std::int32_t> SystemLogKinds() const
    {
        WaitForLoop(*Foundry::CSingleton<CMessageLoopForLog>::Instance());
        std::vector<SystemLogStruct> logs;
        EXPECT_TRUE(LocalData()->GetLocalLog()->FindSystemLogs(logs, 0, 4102444800, m_userIDs, 1000));
        std::vector<std::int32_t> kinds;
        for (const SystemLogStruct& log : logs)
            kinds.push_back(log.LogType);
        return kinds;
    }

    // The operation-log entries written so far, once the log loop has run them.
    static std::vector<OperationLogStruct> OperationLogs()
    {
        WaitForLoop(*Foundry::CSingleton<CMessageLoopForLog>::Instance());
        std::vector<OperationLogStruct> logs;
        EXPECT_TRUE(LocalData()->GetLocalLog()->FindOperationLogsStornix(logs, 0, 4102444800, 1000));
        return logs;
    }

    // Types the credentials into the unlock window the next unlock opens and
    // presses its button; then runs after, if any. A window still open
    // afterwards is closed as with its close button.
    static void ScriptUnlock(const std::string& name, const std::string& password,
                             std::function<void(CorvaGUIToolkit::CBaseDialog&)> after = {})
    {
        CorvaGUIToolkit::CDialogScript::Push(
            {"CLockWnd", std::nullopt, [=](CorvaGUIToolkit::CBaseDialog& window) {
                 window.findChild<QLineEdit*>("pUserEdit")->setText(QString::fromStdString(name));
                 QTest::keyClicks(window.findChild<QLineEdit*>("pPassword"), QString::fromStdString(password));
                 QTest::mouseClick(window.findChild<QPushButton*>("pUnLockBtn"), Qt::LeftButton);
                 if (after)
                     after(window);
             }});
    }

    // The texts of the notices open at the lower right of the screen.
    static QStringList OpenNotices()
    {
        QStringList texts;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "InformationNotice" && widget->isVisible())
                texts.append(widget->findChild<QLabel*>("m_pLblText")->text());
        }
        return texts;
    }

private:
    CRunningLoops m_loops;
    CFewPasswordRounds m_passwordRounds;
    CSystemManagerDelegate m_systemManager;
    CLocalDataManagerDelegate m_localData;
    Foundry::Encrypt::AESParams m_previousParams;
    std::vector<unsigned> m_userIDs;
};

}  // namespace corvane::test
