#include "controller/DBOperation/DBCheckImpl.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Dataloom/DBCheckOperation.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "ProgramDirWithBenchmarks.h"
#include "Rowkeep/SQLite3Conn.h"
#include "StartedClient.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/SetAsideDatabases.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "support/DamagedDatabase.h"
#include "support/DataDirTest.h"
#include "support/EarlierDatabase.h"
#include "support/FailingCheckStep.h"
#include "support/HandOverSteps.h"
#include "support/HeldBetweenCheckSteps.h"
#include "support/HeldDatabase.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace db_check_impl_test {

using Dataloom::CInformationMgr;
using Foundry::CSetAsideDatabases;
using Foundry::SetAsideDatabase;

constexpr int kUsable = 0;

const char* const kDatabases[] = {"Entity", "System", "Local"};

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

class DBCheckImplTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        // Log rows keep the user's name encrypted.
        m_previousParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        CInformationMgr().ClearEventList();
        CSetAsideDatabases::Take();  // what earlier tests set aside
    }

    void TearDown() override
    {
        CInformationMgr().CloseAllNotices();
        CInformationMgr().ClearEventList();
        Foundry::Encrypt::SetAESParams(m_previousParams);
        DataDirTest::TearDown();
    }

    static int RunCheck() { return Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(); }

    // A fresh, empty data directory, as at the first start.
    void ResetDataDir() const
    {
        QDir dir(DataDir());
        ASSERT_TRUE(dir.removeRecursively());
        ASSERT_TRUE(dir.mkpath(DataDir()));
    }

    // In the hand-over: a database of the current layout holding the group "Gate".
    void MakeHandedOver(const char* name) const
    {
        ASSERT_TRUE(QDir().mkpath(Path("maintain/handover")));
        Rowkeep::CSQLite3Conn conn;
        conn.Open(Path(QStringLiteral("maintain/handover/") + name).toStdString(), false, std::string());
        conn.Execute("CREATE TABLE Grouping (ID INTEGER PRIMARY KEY, Name TEXT)");
        conn.Execute("INSERT INTO Grouping (ID, Name) VALUES (2, 'Gate')");
    }

    static std::string GroupNames()
    {
        Rowkeep::CSQLite3Recordset rs;
        Foundry::CSingleton<CEntityDBConn>::Instance()->Execute("SELECT Name FROM Grouping ORDER BY Name", rs);
        std::string names;
        for (; !rs.IsEOF(); rs.Next())
            names += (names.empty() ? "" : ",") + rs.GetString(0);
        return names;
    }

    QString Path(const QString& name) const { return DataDir() + name; }
    QStringList KeptAside(const QString& name) const
    {
        return QDir(DataDir()).entryList({name + ".damaged-*"}, QDir::Files);
    }

private:
    Foundry::Encrypt::AESParams m_previousParams;
};

TEST_F(DBCheckImplTest, AFreshDataDirectoryGetsThreeUsableDatabasesAndNothingToTell)
{
    CDBCheckImpl check;
    EXPECT_TRUE(check.CheckDBExisted());
    EXPECT_EQ(check.GetLastErrorMsg(), "");

    for (const char* name : kDatabases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(QuickCheck(Path(name)), "ok");
    }
    EXPECT_TRUE(CInformationMgr().GetEventList().isEmpty());
}

// Whether the file is no database any more or is damaged inside, it is kept
// aside, a new database replaces it, and it is listed for the operator once;
// the check itself has nothing more to tell.
TEST_F(DBCheckImplTest, ADamagedDatabaseIsKeptAsideReplacedAndListedForTheOperator)
{
    const struct
    {
        const char* name;
        std::function<void(const QString&)> damage;
        const char* logged;
    } cases[] = {
        {"no database any more",
         [](const QString& path) { WriteFile(path, QByteArray("this is no database; ").repeated(300)); },
         "cannot be read"},
        {"damaged inside", [](const QString& path) { ASSERT_TRUE(DamageMiddlePage(path)); }, "fails its check"},
    };
    ASSERT_EQ(RunCheck(), kUsable);
    for (const auto& c : cases) {
        for (const char* name : kDatabases) {
            SCOPED_TRACE(std::string(c.name) + ": " + name);
            c.damage(Path(name));
            const QByteArray damaged = ReadFile(Path(name));
            ASSERT_NE(QuickCheck(Path(name)), "ok");
            LogCapture log;

            EXPECT_EQ(RunCheck(), kUsable) << "a new database replaces it";

            const QStringList kept = KeptAside(name);
            ASSERT_EQ(kept.size(), 1) << "never deleted";
            EXPECT_EQ(ReadFile(Path(kept[0])), damaged) << "kept as it was found";
            EXPECT_EQ(QuickCheck(Path(name)), "ok");
            const std::vector<SetAsideDatabase> told = CSetAsideDatabases::Take();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].Name, name);
            EXPECT_EQ(told[0].KeptAs, Path(kept[0]).toStdString());
            EXPECT_TRUE(CInformationMgr().GetEventList().isEmpty());
            EXPECT_TRUE(log.Contains("ERROR Holt Database " + Path(name).toStdString() + " " + c.logged)) << log.Text();
            EXPECT_TRUE(
                log.Contains("ERROR Vexl Database " + Path(name).toStdString() + " is damaged; it was moved to"))
                << log.Text();
            QFile::remove(Path(kept[0]));
        }
    }
}

// Each step needs the one before: an earlier system database first, then
// "Entity", "System" and "Local" in this order, the earlier resource
// database last. Files that are no databases make the steps fail; a database
// handed over in "maintain" shows whether its step was reached.
TEST_F(DBCheckImplTest, AFailingStepEndsTheCheckBeforeTheStepsAfterIt)
{
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        const char* messageStart;
        QStringList reached;  // the current databases taken into use or made
    };
    const QByteArray garbage = QByteArray("no database; ").repeated(400);
    const Case cases[] = {
        {"an earlier system database that cannot be converted",
         [&] { WriteFile(Path("NetSys.db"), garbage); },
         "Failed to",
         {}},
        {"a folder in the place of Entity",
         [&] {
             ASSERT_TRUE(QDir().mkpath(Path("Entity")));
             WriteFile(Path("ResourceSys.db"), garbage);
         },
         "The database Entity cannot be opened:",
         {}},
        {"an earlier resource database that cannot be converted",
         [&] { WriteFile(Path("ResourceSys.db"), garbage); },
         "Failed to",
         {"Entity", "System", "Local"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetDataDir();
        c.arrange();
        for (const char* name : kDatabases)
            MakeHandedOver(name);
        CDBCheckImpl check;

        EXPECT_FALSE(check.CheckDBExisted());

        EXPECT_TRUE(check.GetLastErrorMsg().startsWith(c.messageStart)) << check.GetLastErrorMsg().toStdString();
        for (const char* name : kDatabases) {
            const bool reached = c.reached.contains(name);
            EXPECT_EQ(QFile::exists(Path(QStringLiteral("maintain/handover/") + name)), !reached) << name;
            EXPECT_EQ(QFileInfo(Path(name)).isFile(), reached) << name;
        }
    }
}

// What the start cannot open ends it; the operator is told which database,
// why and what to do, and nothing is set aside. A file another program holds
// is given up after one busy wait instead of one per statement, also when it
// takes the file while the check is between two statements.
TEST_F(DBCheckImplTest, ADatabaseThatCannotBeOpenedIsNamedWithWhyAndWhatToDo)
{
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        QString message;
    };
    std::unique_ptr<HeldDatabase> held;
    std::unique_ptr<HeldBetweenCheckSteps> heldBetween;
    const QString systemHeld =
        "The database System cannot be opened: another program holds its file\n" + Path("System") +
        "\n\nClose that program, or wait until it is done with the file, then start the client again.";
    const Case cases[] = {
        {"another program holds System",
         [&] {
             ASSERT_TRUE(CDBCheckImpl().CheckDBExisted());
             held = std::make_unique<HeldDatabase>(Path("System"));
             ASSERT_TRUE(held->IsHeld());
         },
         systemHeld},
        {"another program takes System before its quick check",
         [&] {
             ASSERT_TRUE(CDBCheckImpl().CheckDBExisted());
             heldBetween = std::make_unique<HeldBetweenCheckSteps>(Path("System"), "PRAGMA quick_check");
         },
         systemHeld},
        {"a named pipe at EventLinkage", [&] { ASSERT_EQ(mkfifo(qPrintable(Path("EventLinkage")), 0600), 0); },
         "The database EventLinkage cannot be opened:\n" + Path("EventLinkage") +
             "\nis not a file. Move it out of the data folder, then start the client again: a new database is made "
             "in its place."},
        {"a folder at EventLinkage", [&] { ASSERT_TRUE(QDir().mkpath(Path("EventLinkage"))); },
         "The database EventLinkage cannot be opened:\n" + Path("EventLinkage") +
             "\nis not a file. Move it out of the data folder, then start the client again: a new database is made "
             "in its place."},
    };
    const ShortBusyTimeout timeout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetDataDir();
        c.arrange();
        CDBCheckImpl check;

        EXPECT_FALSE(check.CheckDBExisted());

        EXPECT_EQ(check.GetLastErrorMsg(), c.message);
        for (const char* name : kDatabases)
            EXPECT_TRUE(KeptAside(name).isEmpty()) << name;
        held.reset();
        heldBetween.reset();
    }
}

// A failure that is no damage, at whichever step of the check and whether the
// start's own check meets it or the look at the current database before a
// handed-over one is taken in, sets nothing aside: a busy or locked file is
// told as held, a disk fault, a lack of memory or a file that cannot be
// opened with the file and the cause. The file, and the one handed over,
// stay as they are.
TEST_F(DBCheckImplTest, AFailureThatIsNoDamageLeavesTheDatabaseAsItIsAndTellsTheFileAndTheCause)
{
    const std::string steps[] = {FailingCheckStep::kOpening, "SELECT COUNT(*) FROM sqlite_master",
                                 "PRAGMA quick_check"};
    const struct
    {
        int code;
        bool held;
    } cases[] = {
        {SQLITE_BUSY, true},         {SQLITE_LOCKED, true}, {SQLITE_IOERR_READ, false},
        {SQLITE_IOERR_FSTAT, false}, {SQLITE_NOMEM, false}, {SQLITE_CANTOPEN, false},
    };
    const QString path = Path("System");
    const QString held = "The database System cannot be opened: another program holds its file\n" + path +
                         "\n\nClose that program, or wait until it is done with the file, then start the client again.";
    const ShortBusyTimeout timeout;
    ASSERT_EQ(RunCheck(), kUsable);
    for (const bool handedOver : {false, true}) {
        for (const std::string& step : steps) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(handedOver ? "handed over, " : "") + step + ": " + sqlite3_errstr(c.code));
                if (handedOver)
                    MakeHandedOver("System");
                const QByteArray before = ReadFile(path);
                CDBCheckImpl check;
                {
                    const FailingCheckStep failing(path, step, c.code);

                    EXPECT_FALSE(check.CheckDBExisted());
                }

                const QString unreadable = "The database System cannot be opened: its file\n" + path +
                                           "\ncould not be read (" + sqlite3_errstr(c.code);
                if (c.held)
                    EXPECT_EQ(check.GetLastErrorMsg(), held);
                else
                    EXPECT_TRUE(check.GetLastErrorMsg().startsWith(unreadable))
                        << check.GetLastErrorMsg().toStdString();
                EXPECT_EQ(ReadFile(path), before) << "left as it is";
                EXPECT_TRUE(QDir(DataDir()).entryList({"System.*"}).isEmpty()) << "nothing set aside";
                EXPECT_TRUE(CSetAsideDatabases::Take().empty());
                EXPECT_EQ(QFile::exists(Path("maintain/handover/System")), handedOver) << "left for the next start";
                QDir(Path("maintain/handover")).removeRecursively();
            }
        }
    }
}

TEST_F(DBCheckImplTest, ADatabaseHandedOverIsConvertedIntoTheCurrentOneWhichIsKeptAside)
{
    ASSERT_EQ(RunCheck(), kUsable);
    CEntityDBConn* entity = Foundry::CSingleton<CEntityDBConn>::Instance();
    ASSERT_TRUE(entity->Execute("INSERT INTO Grouping (ID, Name) VALUES (1, 'Lobby')"));
    ASSERT_TRUE(entity->Execute("INSERT INTO SMS (ID, Name) VALUES (1, 'own modem')"));
    const QByteArray current = ReadFile(Path("Entity"));
    MakeHandedOver("Entity");
    LogCapture log;

    ASSERT_EQ(RunCheck(), kUsable) << log.Text();

    EXPECT_EQ(GroupNames(), "Gate") << "a table handed over replaces the current one's rows";
    Rowkeep::CSQLite3Recordset sms;
    entity->Execute("SELECT group_concat(Name) FROM SMS", sms);
    EXPECT_EQ(sms.GetString(0), "own modem") << "a table not handed over keeps its rows";
    const QStringList kept = QDir(DataDir()).entryList({"Entity.replaced-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadFile(Path(kept[0])), current);
    EXPECT_FALSE(QFile::exists(Path("maintain/handover")));
    EXPECT_EQ(QDir(Path("maintain")).entryList({"handover.taken-*"}, QDir::Dirs).size(), 1);

    ASSERT_TRUE(entity->Execute("INSERT INTO Grouping (ID, Name) VALUES (3, 'Yard')"));
    ASSERT_EQ(RunCheck(), kUsable);
    EXPECT_EQ(GroupNames(), "Gate,Yard") << "taken once";
}

// The first start after the earlier client: its system database is
// converted and the converted current databases are taken into use.
TEST_F(DBCheckImplTest, AnEarlierSystemDatabaseEndsUpInTheCurrentDatabases)
{
    const CProgramDirWithBenchmarks programDir;
    WriteEarlierNetSys(Path("NetSys.db"), "1.0.4.0");
    AddEarlierNetSysSample(Path("NetSys.db"));

    ASSERT_EQ(RunCheck(), kUsable);

    EXPECT_EQ(GroupNames(), "Lobby,Yard");
    for (const char* name : kDatabases)
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("maintain/") + name))) << name;
    EXPECT_FALSE(QFile::exists(Path("NetSys.db"))) << "moved aside once converted";
    EXPECT_EQ(QDir(DataDir()).entryList({"NetSys.db.bak.*"}).size(), 1);
}

// A start ended before the converted databases are handed over, or just
// after, finds the earlier system database where it was: the next start
// converts it again, and it ends up in the current databases all the same.
TEST_F(DBCheckImplTest, AStartEndedOnTheWayFromAnEarlierDatabaseConvertsItAgain)
{
    const CProgramDirWithBenchmarks programDir;
    for (const char* step : {"commit", "earlier source aside"}) {
        SCOPED_TRACE(step);
        ResetDataDir();
        WriteEarlierNetSys(Path("NetSys.db"), "1.0.4.0");
        AddEarlierNetSysSample(Path("NetSys.db"));
        {
            const AtStep end(step, [] { throw Killed{}; });
            EXPECT_THROW(RunCheck(), Killed);
        }
        EXPECT_TRUE(QFile::exists(Path("NetSys.db")));

        ASSERT_EQ(RunCheck(), kUsable);

        EXPECT_EQ(GroupNames(), "Lobby,Yard");
        EXPECT_FALSE(QFile::exists(Path("NetSys.db")));
        EXPECT_EQ(QDir(DataDir()).entryList({"NetSys.db.bak.*"}).size(), 1);
    }
}

// A handed-over database the start cannot take is refused with the rest of
// its hand-over: the start goes on with the current databases as they were
// and tells why.
TEST_F(DBCheckImplTest, AConversionThatFailsSaysWhyAndKeepsTheCurrentDatabase)
{
    ASSERT_EQ(RunCheck(), kUsable);
    const QByteArray current = ReadFile(Path("Entity"));
    ASSERT_TRUE(QDir().mkpath(Path("maintain/handover")));
    WriteFile(Path("maintain/handover/Entity"), "no database");
    QString message = "untouched";

    EXPECT_FALSE(CDBCheckImpl().DBUpdate(message, Path("maintain/handover/Entity").toStdString(), DataPath("Entity")));
    EXPECT_NE(message, "untouched");
    EXPECT_EQ(ReadFile(Path("Entity")), current);

    CDBCheckImpl check;
    EXPECT_TRUE(check.CheckDBExisted()) << check.GetLastErrorMsg().toStdString();
    EXPECT_TRUE(check.GetHandOverMessage().contains("the database Entity is damaged or is no database"))
        << check.GetHandOverMessage().toStdString();
    EXPECT_EQ(ReadFile(Path("Entity")), current);
    EXPECT_EQ(QDir(Path("maintain")).entryList({"handover*"}, QDir::Dirs).filter("handover.refused-").size(), 1);
}

// What the checked databases carry at start-up: the accounts whose rights the
// public client controller answers from, and the local log its entries go to.
class CheckedDatabasesTest : public DBCheckImplTest
{
protected:
    void SetUp() override
    {
        DBCheckImplTest::SetUp();
        ASSERT_EQ(RunCheck(), kUsable);
        m_client.emplace();

        CUser* admin = Users()->CreateUser("admin", CUserConfig::PasswordDigest("admin-pw"), UserRole::SuperUser);
        CUser* guard = Users()->CreateUser("guard", CUserConfig::PasswordDigest("guard-pw"), UserRole::Operator);
        ASSERT_TRUE(admin && guard);
        m_nGuardID = guard->GetID();
        guard->SetAllPermissions({
            Right(Permission::LiveView, 5),
            Right(Permission::DeviceParamConfig, -1, "MarbDevicePlugin", "GUID-NVR-1"),
            Right(Permission::DeviceParamConfig, 77, "SkyletDevicePlugin"),
            Right(Permission::AccessControllerConfig, Permission::DoorOperation),
            Right(Permission::AlarmHostControllerConfig, Permission::CurrentAlarmHandling),
            Right(Permission::SendEmail, -1),
        });
    }

    void TearDown() override
    {
        m_client.reset();
        DBCheckImplTest::TearDown();
    }

    static CUserConfig* Users() { return CStartedClient::Users(); }
    static CLocalDataManager* LocalData() { return CStartedClient::LocalData(); }
    CPublicClientController& Controller() { return m_client->Controller(); }

    static Permission Right(Permission::Type type, std::int32_t iParam, const std::string& sParam = std::string(),
                            const std::string& deviceGUID = std::string())
    {
        Permission permission;
        permission.type = type;
        permission.IParam = iParam;
        permission.SParam = sParam;
        permission.DeviceGUID = deviceGUID;
        return permission;
    }

    static bool Login(const std::string& name)
    {
        return Users()->UserLogin(name, CUserConfig::PasswordDigest(name + "-pw"));
    }

    // The queued log writes have run.
    static void FlushLogs() { WaitForLoop(*Foundry::CSingleton<CMessageLoopForLog>::Instance()); }

    std::optional<CStartedClient> m_client;
    std::uint32_t m_nGuardID = 0;
};

TEST_F(CheckedDatabasesTest, RightsAreThoseOfTheLoggedInUser)
{
    struct Case
    {
        const char* what;
        std::function<bool(const CPublicClientController&)> check;
        bool guard;  // the super user holds every one
    };
    const Case cases[] = {
        {"live view of the granted camera",
         [](const auto& c) { return c.CheckCameraOperRight(UserPermission::LiveView, 5, "Lobby"); }, true},
        {"live view of another camera",
         [](const auto& c) { return c.CheckCameraOperRight(UserPermission::LiveView, 6, "Gate"); }, false},
        {"PTZ of the granted camera",
         [](const auto& c) { return c.CheckCameraOperRight(UserPermission::PTZControl, 5, "Lobby"); }, false},
        {"configuration of the granted maker device",
         [](const auto& c) {
             return c.CheckServerOperRight(UserPermission::DeviceParamConfig, "MarbDevicePlugin", "GUID-NVR-1",
                                           Device::EncodeDevice, "NVR");
         },
         true},
        {"configuration of another maker device",
         [](const auto& c) {
             return c.CheckServerOperRight(UserPermission::DeviceParamConfig, "MarbDevicePlugin", "GUID-NVR-2",
                                           Device::EncodeDevice, "NVR 2");
         },
         false},
        {"broadcast on the granted maker device",
         [](const auto& c) {
             return c.CheckServerOperRight(UserPermission::VoiceBroadcast, "MarbDevicePlugin", "GUID-NVR-1",
                                           Device::EncodeDevice, "NVR");
         },
         false},
        {"configuration of the granted cloud device",
         [](const auto& c) {
             return c.CheckServerOperRight(UserPermission::DeviceParamConfig, "SkyletDevicePlugin", 77u,
                                           Device::CloudDevice, "Cloud NVR");
         },
         true},
        {"configuration of another cloud device",
         [](const auto& c) {
             return c.CheckServerOperRight(UserPermission::DeviceParamConfig, "SkyletDevicePlugin", 78u,
                                           Device::CloudDevice, "Cloud NVR 2");
         },
         false},
        {"the granted door sub-permission",
         [](const auto& c) { return c.CheckAcsOperRight(UserPermission::AccessControllerConfig, 8); }, true},
        {"another access-control sub-permission",
         [](const auto& c) { return c.CheckAcsOperRight(UserPermission::AccessControllerConfig, 2); }, false},
        {"the granted alarm-host sub-permission",
         [](const auto& c) { return c.CheckAlarmHostOperRight(UserPermission::AlarmHostControllerConfig, 2); }, true},
        {"another alarm-host sub-permission",
         [](const auto& c) { return c.CheckAlarmHostOperRight(UserPermission::AlarmHostControllerConfig, 1); }, false},
        {"sending e-mail", [](const auto& c) { return c.CheckOtherOperRight(UserPermission::SendEmail); }, true},
        {"user management", [](const auto& c) { return c.CheckOtherOperRight(UserPermission::UserManage); }, false},
        {"local parameters", [](const auto& c) { return c.CheckOtherOperRight(UserPermission::LocalParamConfig); },
         false},
    };
    EXPECT_FALSE(Controller().CheckOtherOperRight(UserPermission::SendEmail)) << "nobody is logged in yet";
    for (const char* user : {"guard", "admin"}) {
        ASSERT_TRUE(Login(user));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(user) + ": " + c.what);
            EXPECT_EQ(c.check(Controller()), std::string(user) == "admin" || c.guard);
        }
    }
    EXPECT_FALSE(Controller().CheckOtherOperRight(UserPermission::Type(100))) << "no right is no right for anyone";
}

TEST_F(CheckedDatabasesTest, EntriesLandInTheLocalLogUnderTheLoggedInUser)
{
    ASSERT_TRUE(Login("guard"));
    const std::int64_t begin = std::time(nullptr);

    EXPECT_TRUE(Controller().WriteSystemLog(SystemLogStruct::UserLogin));
    EXPECT_TRUE(Controller().WriteSystemLog(SystemLogStruct::Lock));
    EXPECT_TRUE(Controller().WriteSystemLog(SystemLogStruct::Unlock));
    EXPECT_TRUE(Controller().WriteOtherLog(1800));
    EXPECT_TRUE(Controller().WriteUserManageLog(1900, "night shift"));
    ASSERT_TRUE(Users()->UserLogout());
    LogCapture log;
    EXPECT_FALSE(Controller().WriteSystemLog(SystemLogStruct::UserLogout)) << "nobody to write it for";
    EXPECT_TRUE(log.Contains("ERROR Dataloom No system-log entry 1 written: nobody is logged in."));
    FlushLogs();

    const std::int64_t end = std::time(nullptr) + 1;
    std::vector<SystemLogStruct> systemLogs;
    LocalData()->GetLocalLog()->FindSystemLogs(systemLogs, begin, end, {m_nGuardID}, 100);
    ASSERT_EQ(systemLogs.size(), 3u);
    const std::int32_t kinds[] = {SystemLogStruct::UserLogin, SystemLogStruct::Lock, SystemLogStruct::Unlock};
    for (std::size_t i = 0; i < systemLogs.size(); ++i) {
        EXPECT_EQ(systemLogs[i].LogType, kinds[i]);
        EXPECT_EQ(systemLogs[i].UserName, "guard");
        EXPECT_EQ(systemLogs[i].UserID, std::int32_t(m_nGuardID));
        EXPECT_GE(systemLogs[i].OccurTime, begin);
    }
    std::vector<OperationLogStruct> operationLogs;
    LocalData()->GetLocalLog()->FindOperationLogs(operationLogs, begin, end, {m_nGuardID}, 100);
    ASSERT_EQ(operationLogs.size(), 2u);
    EXPECT_EQ(operationLogs[0].LogType, 1800);
    EXPECT_EQ(operationLogs[0].ElementName, "");
    EXPECT_EQ(operationLogs[1].LogType, 1900);
    EXPECT_EQ(operationLogs[1].ElementName, "night shift");
    EXPECT_EQ(operationLogs[1].UserName, "guard");
}

TEST_F(CheckedDatabasesTest, ManageAndRecordConfigurationEntriesLandInTheLocalLog)
{
    ASSERT_TRUE(Login("guard"));
    const std::int64_t begin = std::time(nullptr);
    CameraStruct camera;
    camera.CameraID = 5;
    camera.CameraName = "Lobby";
    camera.DeviceName = "NVR";
    camera.GroupName = "Hall";

    EXPECT_TRUE(Controller().WriteGroupManageLog(100, "Hall"));
    EXPECT_TRUE(Controller().WriteEncodeCameraManageLog(103, camera));
    EXPECT_TRUE(Controller().WriteRecordConfigLog(camera));
    EXPECT_TRUE(Controller().WriteStreamMediaServerManageLog(8, "SMS East"));
    FlushLogs();

    std::vector<OperationLogStruct> entries;
    LocalData()->GetLocalLog()->FindOperationLogs(entries, begin, std::time(nullptr) + 1, {m_nGuardID}, 100);
    ASSERT_EQ(entries.size(), 4u);
    const std::int32_t types[] = {100, 103, CPublicClientController::kRecordConfigLogType, 8};
    const char* names[] = {"Hall", "Lobby", "Lobby", "SMS East"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].LogType, types[i]);
        EXPECT_EQ(entries[i].ElementName, names[i]);
        EXPECT_EQ(entries[i].UserName, "guard");
    }
    EXPECT_EQ(entries[2].DeviceName, "NVR");
    EXPECT_EQ(entries[2].GroupName, "Hall");
}

TEST_F(CheckedDatabasesTest, WithoutALogStoreNothingIsWritten)
{
    ASSERT_TRUE(Login("guard"));
    LocalData()->UninitManager();
    LogCapture log;

    EXPECT_FALSE(Controller().WriteSystemLog(SystemLogStruct::UserLogin));
    EXPECT_TRUE(log.Contains("ERROR Dataloom No system-log entry 0 written: no log store."));
}

}  // namespace db_check_impl_test
}  // namespace corvane::test
