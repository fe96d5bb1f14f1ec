// A configuration taken in by an import, or a backup restored, through the
// client's own path: the System menu's export and import, each under its
// data directory's encryption settings, then the next start's check, the
// accounts loaded and a login.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DBTransferFiles.h"
#include "Dataloom/DBCheckOperation.h"
#include "Dataloom/DBExportOperation.h"
#include "Dataloom/DBImportOperation.h"
#include "ProgramDirWithBenchmarks.h"
#include "StartedClient.h"
#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBExportImpl.h"
#include "controller/DBOperation/DBImportImpl.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/SetAsideDatabases.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/PublicInterface/SystemLogStruct.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "support/DataDirTest.h"

namespace corvane::test {
namespace imported_configuration_test {

const Foundry::Encrypt::AESParams kAParams{"0123456789abcdef0123456789abcdef", "fedcba9876543210"};
const Foundry::Encrypt::AESParams kCParams{"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "0011223344556677"};
// The camera every right below is given on.
constexpr std::int32_t kCamera = 7;
const Permission::Type kCameraRights[] = {Permission::LiveView, Permission::PTZControl, Permission::Capture,
                                          Permission::LocalRecord, Permission::CameraConfig};

struct Account
{
    std::string name;  // its password is the name followed by "-pw"
    UserRole::Type role;
    std::vector<Permission::Type> rights;
};

// What a client holds of its own; the accounts get the IDs 1, 2, ... in order.
struct Configuration
{
    std::vector<Account> accounts;
    std::uint32_t logDays;
    std::string groups;  // "ID:Name,..." in ID order
};

const Configuration kA{
    {{"a-super", UserRole::SuperUser, {}}, {"a-guard", UserRole::Operator, {Permission::LiveView}}}, 90, "1:A site"};
const Configuration kC{
    {{"c-super", UserRole::SuperUser, {}},
     {"c-operator", UserRole::Operator, {Permission::PTZControl, Permission::Capture, Permission::LocalRecord}},
     {"c-night", UserRole::Operator, {Permission::CameraConfig}}},
    30,
    "1:C lobby,2:C yard"};

std::string Digest(const std::string& name)
{
    return CUserConfig::PasswordDigest(name + "-pw");
}

std::vector<Permission> CameraRights(const std::vector<Permission::Type>& types)
{
    std::vector<Permission> rights;
    for (Permission::Type type : types) {
        Permission right;
        right.type = type;
        right.IParam = kCamera;
        rights.push_back(right);
    }
    return rights;
}

template <class Connection>
std::string Text(const char* query)
{
    Rowkeep::CSQLite3Recordset rs;
    EXPECT_TRUE(Foundry::CSingleton<Connection>::Instance()->Execute(query, rs)) << query;
    return rs.IsEOF() ? std::string() : rs.GetString(0);
}

class ImportedConfigurationTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        ASSERT_TRUE(m_a.isValid() && m_c.isValid() && m_out.isValid());
        m_previousParams = Foundry::Encrypt::GetAESParams();
        Foundry::CSetAsideDatabases::Take();  // what earlier tests set aside
    }

    void TearDown() override
    {
        m_client.reset();
        Foundry::Encrypt::SetAESParams(m_previousParams);
        DataDirTest::TearDown();
    }

    static CSystemManager* Manager() { return CStartedClient::Manager(); }
    static CUserConfig* Users() { return CStartedClient::Users(); }

    // The client of that data directory starts: under its own encryption
    // settings, after the start-up check, with its accounts loaded.
    void Start(const QTemporaryDir& dir, const Foundry::Encrypt::AESParams& params)
    {
        qputenv("CORVANE_DATA_DIR", dir.path().toUtf8());
        const QString settings = dir.filePath(QStringLiteral("DESetup.xml"));
        if (!QFile::exists(settings))
            WriteBytes(settings, EncryptionSettings(params));
        Foundry::Encrypt::SetAESParams(params);
        ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
        m_client.emplace();
    }

    void Stop() { m_client.reset(); }

    // The running client comes to hold it, written as its pages write it.
    static void Hold(const Configuration& configuration)
    {
        for (const Account& account : configuration.accounts) {
            CUser* user = Users()->CreateUser(account.name, Digest(account.name), account.role);
            ASSERT_NE(user, nullptr) << account.name;
            ASSERT_TRUE(user->SetAllPermissions(CameraRights(account.rights))) << account.name;
        }
        SetLogDays(configuration.logDays);
        CEntityDBConn* entity = Foundry::CSingleton<CEntityDBConn>::Instance();
        ASSERT_TRUE(entity->Execute("DELETE FROM Grouping"));
        for (const QString& group : QString::fromStdString(configuration.groups).split(QLatin1Char(','))) {
            ASSERT_TRUE(entity->Execute("INSERT INTO Grouping (ID, Name) VALUES (?, ?)",
                                        {group.section(QLatin1Char(':'), 0, 0).toStdString(),
                                         group.section(QLatin1Char(':'), 1).toStdString()}));
        }
    }

    // As the options page keeps them.
    static void SetLogDays(std::uint32_t days)
    {
        ASSERT_TRUE(Manager()->GetSystemConfig()->SetLogRetentionTime(days));
        ASSERT_TRUE(Manager()->GetSystemConfig()->Save());
    }

    // As the System menu's export and import run them.
    void Export()
    {
        Dataloom::CDBExportOperation exporting(new CDBExportImpl);
        exporting.SetExportedFile(Archive());
        ASSERT_EQ(exporting.Exec(), 0);
    }

    static void Import(const QString& file)
    {
        Dataloom::CDBImportOperation importing(new CDBImportImpl);
        importing.SetImportedFile(file);
        ASSERT_EQ(importing.Exec(), 0);
    }

    QString Archive() const { return m_out.filePath(QStringLiteral("config.zip")); }

    // The running client holds exactly that configuration, and each account
    // logs in with its own password to exactly its own rights.
    void ExpectHolds(const Configuration& configuration)
    {
        std::vector<UserStruct> users;
        Users()->GetAllUserStructs(users);
        std::vector<std::string> names;
        for (const UserStruct& user : users)
            names.push_back(std::to_string(user.ID) + ":" + user.Name);
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < configuration.accounts.size(); ++i)
            expected.push_back(std::to_string(i + 1) + ":" + configuration.accounts[i].name);
        EXPECT_EQ(names, expected);
        for (std::size_t i = 0; i < configuration.accounts.size(); ++i) {
            const Account& account = configuration.accounts[i];
            SCOPED_TRACE(account.name);
            UserStruct user;
            std::vector<Permission> held;
            ASSERT_TRUE(Users()->FindUserStructAndPermissions(user, held, static_cast<std::uint32_t>(i + 1)));
            EXPECT_EQ(user.Name, account.name);
            std::vector<Permission::Type> types;
            for (const Permission& right : held)
                types.push_back(right.type);
            std::sort(types.begin(), types.end());
            EXPECT_EQ(types, account.rights);

            ASSERT_TRUE(Users()->UserLogin(account.name, Digest(account.name)));
            for (Permission::Type type : kCameraRights) {
                const bool given = account.role == UserRole::SuperUser ||
                                   std::count(account.rights.begin(), account.rights.end(), type) > 0;
                EXPECT_EQ(m_client->Controller().CheckCameraOperRight(UserPermission::Type(type), kCamera, "Lobby"),
                          given)
                    << "right " << type;
            }
        }
        EXPECT_EQ(Text<CSystemDBConn>("SELECT group_concat(LogRetentionTime) FROM System"),
                  std::to_string(configuration.logDays))
            << "one options row";
        EXPECT_EQ(Manager()->GetSystemConfig()->GetLogRetentionTime(), configuration.logDays);
        EXPECT_EQ(Text<CEntityDBConn>(
                      "SELECT group_concat(ID || ':' || Name) FROM (SELECT ID, Name FROM Grouping ORDER BY ID)"),
                  configuration.groups);
    }

    QTemporaryDir m_a;
    QTemporaryDir m_c;
    QTemporaryDir m_out;
    Foundry::Encrypt::AESParams m_previousParams;
    std::optional<CStartedClient> m_client;
};

// Users, rights and groups of both clients share their IDs: after the next
// start C holds A's configuration and none of its own, except a table the
// archive does not carry (here the joystick keys of an earlier archive) and
// its local database.
TEST_F(ImportedConfigurationTest, AnImportedConfigurationIsTheClientsWhole)
{
    Start(m_a, kAParams);
    Hold(kA);
    ASSERT_TRUE(Foundry::CSingleton<CSystemDBConn>::Instance()->Execute("DROP TABLE Joystick"));
    Export();
    Stop();

    Start(m_c, kCParams);
    Hold(kC);
    ASSERT_TRUE(Foundry::CSingleton<CSystemDBConn>::Instance()->Execute(
        "INSERT INTO Joystick (KeyType, OperationType) VALUES (4, 9)"));
    Import(Archive());
    Stop();

    Start(m_c, kCParams);
    ExpectHolds(kA);
    EXPECT_FALSE(Users()->UserLogin("c-night", Digest("c-night")));
    EXPECT_EQ(Text<CSystemDBConn>("SELECT group_concat(KeyType || ':' || OperationType) FROM Joystick"), "4:9");
    const QDir c(m_c.path());
    EXPECT_EQ(c.entryList({"System.replaced-*"}, QDir::Files).size(), 1) << "the current file is kept aside";
    EXPECT_TRUE(c.entryList({"Local.*-*"}, QDir::Files).isEmpty()) << "the local database stays as it was";
}

// A backup of the client, restored after it was changed, brings the client
// back to what it held then.
TEST_F(ImportedConfigurationTest, ARestoredBackupIsTheClientsWhole)
{
    const Configuration backedUp{{kC.accounts[0], kC.accounts[1]}, kC.logDays, kC.groups};
    Start(m_c, kCParams);
    Hold(backedUp);
    Export();
    CUser* night = Users()->CreateUser("c-night", Digest("c-night"), UserRole::Operator);
    ASSERT_NE(night, nullptr);
    ASSERT_TRUE(night->SetAllPermissions(CameraRights({Permission::CameraConfig})));
    ASSERT_TRUE(Users()->FindUser(2)->SetAllPermissions(CameraRights({Permission::LiveView})));
    SetLogDays(60);
    ASSERT_TRUE(Foundry::CSingleton<CEntityDBConn>::Instance()->Execute(
        "INSERT INTO Grouping (ID, Name) VALUES (3, 'C gate')"));
    Import(Archive());
    Stop();

    Start(m_c, kCParams);
    ExpectHolds(backedUp);
}

// A legacy camera database (".mdb") is not read: its import hands over
// databases made from the empty templates, the local one too. The local
// logs stay this client's.
TEST_F(ImportedConfigurationTest, TheLocalLogsStayTheClientsOwn)
{
    const CProgramDirWithBenchmarks programDir;
    Start(m_c, kCParams);
    Hold(kC);
    ASSERT_TRUE(Users()->UserLogin("c-night", Digest("c-night")));
    ASSERT_TRUE(m_client->Controller().WriteSystemLog(SystemLogStruct::UserLogin));
    WaitForLoop(*Foundry::CSingleton<CMessageLoopForLog>::Instance());
    const char kLogs[] = "SELECT group_concat(ID || ':' || UserID) FROM SystemLog";
    const std::string logs = Text<CLocalDBConn>(kLogs);
    ASSERT_FALSE(logs.empty());
    const QString legacy = m_out.filePath(QStringLiteral("Legacy.mdb"));
    WriteBytes(legacy, "not read");
    Import(legacy);
    ASSERT_TRUE(QFile::exists(m_c.filePath(QStringLiteral("maintain/handover/Local"))));
    Stop();

    Start(m_c, kCParams);
    EXPECT_EQ(Text<CLocalDBConn>(kLogs), logs);
}

}  // namespace imported_configuration_test
}  // namespace corvane::test
