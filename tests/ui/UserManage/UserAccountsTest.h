#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "MainWindow/TestPage.h"
#include "libFoundry/Encrypt.h"
#include "logical/PublicInterface/ILocalDataManager.h"
#include "logical/PublicInterface/ILogcalLog.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/PublicInterface/SystemLogStruct.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/PublicInterface/UserRole.h"
#include "logical/RunningLoops.h"
#include "support/DataDirTest.h"
#include "support/FewPasswordRounds.h"
#include "ui/UserManage/Param.h"

namespace corvane {
class CSystemConfig;
class CUser;
class CUserConfig;
}  // namespace corvane

namespace corvane::test {

// The local log store as the data controller writes to it.
class CRecordingLogStore : public ILogcalLog
{
public:
    void AddAlarmLog(const AlarmLogStruct&) override {}
    void AddThermometricLog(const ThermometricLogStruct&) override {}
    void AddOperationLog(const OperationLogStruct& log) override { operation.push_back(log); }
    void AddSystemLog(const SystemLogStruct& log) override { system.push_back(log); }
    unsigned MakeAlarmLogID() override { return 0; }
    void SetAlarmLogUrl(const std::string&, unsigned, unsigned, std::int64_t) override {}
    void SetAlarmLogComment(const std::string&, unsigned, unsigned, std::int64_t) override {}
    void SetAlarmLogDetail(const std::string&, unsigned, unsigned, std::int64_t) override {}

    std::vector<SystemLogStruct> system;
    std::vector<OperationLogStruct> operation;
};

class CRecordingLocalData : public ILocalDataManager
{
public:
    explicit CRecordingLocalData(ILogcalLog* log) : m_pLog(log) {}
    ILocalFile* GetLocalFile() const override { return nullptr; }
    ILogcalLog* GetLocalLog() const override { return m_pLog; }

private:
    ILogcalLog* m_pLog;
};

// A fresh data directory with the system manager loaded from it (no account
// yet), the data controller writing into a recording log store, an empty
// page registry, and no scripted dialog or open notice.
class UserAccountsTest : public DataDirTest
{
protected:
    UserAccountsTest();

    void SetUp() override;
    void TearDown() override;

    static CUserConfig& Users();
    static CSystemConfig& SystemConfig();

    // An account created with the digest of the password, as the client stores it.
    CUser* CreateUser(const std::string& name, const std::string& password, UserRole::Type role);
    // The logged-in user's name; empty when nobody is logged in.
    static std::string LoginUserName();
    // The record a window hands to the account logic.
    static CParam Param(const QString& name, const QString& password);

    // A page registered in the manager list; the registry owns it.
    CTestPage* AddPage(const QString& frameID, const QString& work = QString());

    // The system-log entries written, as (kind, user name).
    std::vector<std::pair<std::int32_t, std::string>> SystemLogs() const;
    std::vector<std::int32_t> OperationLogKinds() const;
    // The texts of the notices open at the lower right of the screen.
    static QStringList NoticeTexts();

    CRecordingLogStore m_logStore;
    CRecordingLocalData m_localData;
    CSystemManagerDelegate m_systemManager;
    QStringList m_journal;

private:
    CRunningLoops m_loops;
    CFewPasswordRounds m_passwordRounds;
    Foundry::Encrypt::AESParams m_previousAESParams;
};

}  // namespace corvane::test
