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
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "DBTransferFiles.h"
#include "Dataloom/DBCheckOperation.h"
#include "Dataloom/DBExportOperation.h"
#include "Dataloom/DBImportOperation.h"
#include "Dataloom/HandOver.h"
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
#include "logical/System/AutoBackupManager.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "SimulatedSite/DeviceList.h"
#include "SimulatedSite/StateStore.h"
#include "support/DataDirTest.h"
#include "support/FaultyDisk.h"
#include "support/HandOverSteps.h"
#include "support/ZipArchive.h"
#include "support/EarlierDatabase.h"
#include "support/LogCapture.h"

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
    45,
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
        // From the defaults: what the options object holds of an earlier
        // data directory counts as saved while no row is stored.
        ASSERT_TRUE(Manager()->GetSystemConfig()->Default());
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

    // As the options page keeps them. Changed first: the manager may still
    // hold the value from another data directory, and keeps no unchanged one.
    static void SetLogDays(std::uint32_t days)
    {
        ASSERT_TRUE(Manager()->GetSystemConfig()->SetLogRetentionTime(days + 1));
        ASSERT_TRUE(Manager()->GetSystemConfig()->Save());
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

    struct Imported
    {
        int result;
        QString answer;  // what the System menu tells beside its own text
    };

    static Imported Import(const QString& file)
    {
        auto* import = new CDBImportImpl;
        Dataloom::CDBImportOperation importing(import);
        importing.SetImportedFile(file);
        const int result = importing.Exec();
        return {result, import->GetAnswer()};
    }

    static int RunImport(const QString& file) { return Import(file).result; }

    // The start's database check, without the client started after it.
    static int RunCheck(const QTemporaryDir& dir, const Foundry::Encrypt::AESParams& params, QString* told = nullptr)
    {
        qputenv("CORVANE_DATA_DIR", dir.path().toUtf8());
        Foundry::Encrypt::SetAESParams(params);
        auto* check = new CDBCheckImpl;  // the operation keeps it
        Dataloom::CDBCheckOperation operation(check);
        const int result = operation.Exec();
        if (told != nullptr)
            *told = check->GetHandOverMessage();
        return result;
    }

    // Without: A exports no joystick keys, as an earlier archive, and C holds one.
    enum class WithoutJoystick
    {
        No,
        Yes,
    };

    // A exported, and C started holding its own, the archive not imported yet.
    void ExportAAndStartC()
    {
        Start(m_a, kAParams);
        Hold(kA);
        Export();
        Stop();
        Start(m_c, kCParams);
        Hold(kC);
    }

    // A exported, C holding its own and the archive imported into it.
    void ImportAIntoC(WithoutJoystick without = WithoutJoystick::No)
    {
        Start(m_a, kAParams);
        Hold(kA);
        if (without == WithoutJoystick::Yes) {
            ASSERT_TRUE(Foundry::CSingleton<CSystemDBConn>::Instance()->Execute("DROP TABLE Joystick"));
        }
        Export();
        Stop();
        Start(m_c, kCParams);
        Hold(kC);
        if (without == WithoutJoystick::Yes) {
            ASSERT_TRUE(Foundry::CSingleton<CSystemDBConn>::Instance()->Execute(
                "INSERT INTO Joystick (KeyType, OperationType) VALUES (4, 9)"));
        }
        ASSERT_EQ(Import(Archive()).result, 0);
        Stop();
    }

    QString Archive() const { return m_out.filePath(QStringLiteral("config.zip")); }

    static CAutoBackupManager* Backups()
    {
        CAutoBackupManager* backups = Foundry::CSingleton<CAutoBackupManager>::Instance();
        backups->UninitManager();
        backups->InitManager();  // as the started client reads it
        return backups;
    }

    // A place in that data directory.
    static std::string Place(const QTemporaryDir& dir, const char* name) { return dir.filePath(name).toStdString(); }

    // The client comes to save, play and back up in places of its data
    // directory, as its File and Auto Backup pages set them; the backup's
    // folder is the directory's "backups".
    static void HoldPlaces(const QTemporaryDir& dir, AutoBackupParams backup)
    {
        CSystemConfig* options = Manager()->GetSystemConfig();
        ASSERT_TRUE(options->SetVideoSavedPath(Place(dir, "video/")));
        ASSERT_TRUE(options->SetCaptureSavedPath(Place(dir, "pictures/")));
        ASSERT_TRUE(options->SetProfileSavedPath(Place(dir, "profiles/")));
        ASSERT_TRUE(options->SetMotionSoundFile(Place(dir, "motion.wav")));
        ASSERT_TRUE(options->SetVideoIntercomCallRingFile(Place(dir, "ring.wav")));
        ASSERT_TRUE(options->Save());
        backup.folder = Place(dir, "backups");
        Backups()->SetAutoBackupParams(backup);
    }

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
    ImportAIntoC(WithoutJoystick::Yes);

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
    ASSERT_EQ(Import(Archive()).result, 0);
    Stop();

    Start(m_c, kCParams);
    ExpectHolds(backedUp);
}

// What names a place on a machine stays the importing client's: the folders
// it saves into, the alarm classes' sound files and the timed backup's folder. The
// rest of those rows is the archive's.
TEST_F(ImportedConfigurationTest, TheFoldersAndSoundsStayTheImportingClients)
{
    Start(m_a, kAParams);
    Hold(kA);
    HoldPlaces(m_a, {true, 1, "01:00:00", "", 0});
    Export();
    Stop();

    Start(m_c, kCParams);
    Hold(kC);
    HoldPlaces(m_c, {false, 64, "23:00:00", "", 0});
    ASSERT_EQ(Import(Archive()).result, 0);
    Stop();

    Start(m_c, kCParams);
    ExpectHolds(kA);
    CSystemConfig* options = Manager()->GetSystemConfig();
    EXPECT_EQ(options->GetVideoSavedPath(), Place(m_c, "video/"));
    EXPECT_EQ(options->GetCaptureSavedPath(), Place(m_c, "pictures/"));
    EXPECT_EQ(options->GetProfileSavedPath(), Place(m_c, "profiles/"));
    EXPECT_EQ(options->GetMotionSoundFile(), Place(m_c, "motion.wav"));
    EXPECT_EQ(options->GetVideoIntercomCallRingFile(), Place(m_c, "ring.wav"));
    AutoBackupParams backup;
    Backups()->GetAutoBackupParams(backup);
    EXPECT_EQ(backup.folder, Place(m_c, "backups"));
    EXPECT_EQ(backup.time, "01:00:00") << "the rest of the backup's settings is the archive's";
    EXPECT_EQ(backup.weekdayMask, 1);
    EXPECT_TRUE(backup.enable);
}

// An archive of this version says nothing of an earlier version, also when
// its client added no device: its empty device list is laid over this
// client's. A successful import logs no error: the stored passwords, which
// are never encrypted, are named as such.
TEST_F(ImportedConfigurationTest, AnArchiveWithoutDevicesIsToldAsOneOfThisVersion)
{
    Start(m_a, kAParams);
    Hold(kA);
    ASSERT_FALSE(QFile::exists(m_a.filePath(QLatin1String(simsite::CStateStore::kFileName))));
    Export();
    Stop();

    Start(m_c, kCParams);
    Hold(kC);
    const std::string store = m_c.filePath(QLatin1String(simsite::CStateStore::kFileName)).toStdString();
    {
        simsite::CStateStore own(store);
        ASSERT_TRUE(own.Load());
        ASSERT_TRUE(own.Put(simsite::device_list::kAddedKind, "c-recorder", true));
    }
    Imported imported;
    {
        LogCapture log;
        imported = Import(Archive());
        EXPECT_EQ(log.Count("ERROR "), 0u) << log.Text();
        EXPECT_TRUE(log.Contains("values of User.Password are not encrypted")) << log.Text();
    }
    ASSERT_EQ(imported.result, 0);
    EXPECT_EQ(imported.answer.toStdString(), "");
    Stop();

    Start(m_c, kCParams);
    ExpectHolds(kA);
    simsite::CStateStore own(store);
    ASSERT_TRUE(own.Load());
    EXPECT_TRUE(own.Kind(simsite::device_list::kAddedKind).empty());
}

// An earlier client's database holds accounts and groups: those, with the
// rights, nodes and views that name them, replace this client's. Every other
// table (options, e-mail, alarm window, keys, timed backup) stays this
// client's.
TEST_F(ImportedConfigurationTest, AnEarlierDatabaseReplacesOnlyTheTablesItHolds)
{
    const CProgramDirWithBenchmarks programDir;
    Start(m_c, kCParams);
    Hold(kC);
    HoldPlaces(m_c, {false, 64, "23:00:00", "", 0});
    CSystemDBConn* system = Foundry::CSingleton<CSystemDBConn>::Instance();
    ASSERT_TRUE(system->Execute("INSERT INTO Email (SMTPAddr, SMTPPort) VALUES ('smtp.c.example', 25)"));
    ASSERT_TRUE(system->Execute("INSERT INTO AlarmWindow (SplitNum, PosX) VALUES (4, 120)"));
    ASSERT_TRUE(system->Execute("INSERT INTO Joystick (KeyType, OperationType) VALUES (4, 9)"));
    const QString earlier = m_out.filePath(QStringLiteral("Earlier.db"));
    WriteEarlierNetSys(earlier, "1.0.3.0");
    ASSERT_TRUE(ExecSql(earlier, "INSERT INTO Users VALUES (1, 'e-super', '" + Digest("e-super") +
                                     "', 0, 3), (2, 'e-guard', '" + Digest("e-guard") +
                                     "', 2, 1); INSERT INTO Groups VALUES (1, 'E hall', -1, 0);"));
    ASSERT_EQ(Import(earlier).result, 0);
    Stop();

    Start(m_c, kCParams);
    ExpectHolds({{{"e-super", UserRole::SuperUser, {}}, {"e-guard", UserRole::Operator, {}}}, kC.logDays, "1:E hall"});
    EXPECT_FALSE(Users()->UserLogin("c-operator", Digest("c-operator")));
    EXPECT_EQ(Text<CSystemDBConn>("SELECT group_concat(SMTPAddr || ':' || SMTPPort) FROM Email"), "smtp.c.example:25");
    EXPECT_EQ(Text<CSystemDBConn>("SELECT group_concat(SplitNum || ':' || PosX) FROM AlarmWindow"), "4:120");
    EXPECT_EQ(Text<CSystemDBConn>("SELECT group_concat(KeyType || ':' || OperationType) FROM Joystick"), "4:9");
    AutoBackupParams backup;
    Backups()->GetAutoBackupParams(backup);
    EXPECT_EQ(backup.time, "23:00:00");
}

// A legacy camera database is never read, so it carries nothing: nothing is
// handed over, the operator is told why, and the next start finds the client
// as it was, its local logs too.
TEST_F(ImportedConfigurationTest, ALegacyCameraDatabaseImportsNothing)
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

    const Imported imported = Import(legacy);

    EXPECT_NE(imported.result, 0);
    EXPECT_EQ(imported.answer.toStdString(),
              "The file Legacy.mdb is refused: a legacy camera database (.mdb) is not read by this client, so it "
              "brings nothing. Nothing was imported; this client stays as it was. Import an exported archive (.zip) "
              "or an earlier client's database (.db) instead.");
    EXPECT_FALSE(QDir(m_c.filePath(QStringLiteral("maintain/handover"))).exists()) << "nothing is handed over";
    Stop();

    Start(m_c, kCParams);
    ExpectHolds(kC);
    EXPECT_EQ(Text<CLocalDBConn>(kLogs), logs);
}

// What a start or an import left behind that no later start takes: work
// files by the names the next start removes, or a hand-over half made.
QStringList Leftovers(const QTemporaryDir& dir)
{
    QStringList found;
    QDirIterator files(dir.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = QDir(dir.path()).relativeFilePath(files.next());
        if (name.contains(QLatin1String(".handover-new")) || name.contains(QLatin1String("handover.gathering")) ||
            name.contains(QLatin1String("handover.checking")) || name.contains(QLatin1String("handover.taking")) ||
            name.contains(QLatin1String("handover.journal")) || name.contains(QLatin1String(".converting")))
            found << name;
    }
    return found;
}

// The databases' shared memory is left out: it belongs to the connections
// open on the files copied, and is made anew from the files.
void CopyFolder(const QString& from, const QString& to)
{
    ASSERT_TRUE(QDir(to).removeRecursively());
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (file.endsWith(QLatin1String("-shm")))
            continue;
        const QString copy = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).absolutePath()));
        ASSERT_TRUE(QFile::copy(file, copy)) << copy.toStdString();
    }
}

// An import ended at any of its steps hands nothing over: the next start
// holds C's own configuration; the import run again hands A's over whole.
TEST_F(ImportedConfigurationTest, AnImportEndedAtAnyStepHandsNothingOver)
{
    ExportAAndStartC();
    QStringList steps;
    for (int step = 1;; ++step) {
        KillAtStep kill(step);
        try {
            RunImport(Archive());
        } catch (const Killed&) {
        }
        if (kill.Step().isEmpty())
            break;
        SCOPED_TRACE(kill.Step().toStdString());
        steps << kill.Step();
        Stop();
        Start(m_c, kCParams);
        ExpectHolds(kC);
        EXPECT_EQ(Leftovers(m_c), QStringList());
        EXPECT_FALSE(QFileInfo::exists(m_c.filePath("maintain/handover")));
    }
    EXPECT_TRUE(steps.contains("gather ClientConfig/System") && steps.contains("check System") &&
                steps.contains("commit"))
        << steps.join(", ").toStdString();
    Stop();
    Start(m_c, kCParams);
    ExpectHolds(kA);
}

// A start ended at any step of its take, before or after it placed a file,
// is finished or undone by the next start: that one holds A's configuration
// whole, and no work file is left.
TEST_F(ImportedConfigurationTest, AStartEndedAtAnyStepOfTheTakeIsFinishedByTheNextOne)
{
    // A table the archive does not carry keeps C's rows: only a take that
    // converts into C's own database, never a copy of the archive's, does.
    ImportAIntoC(WithoutJoystick::Yes);
    const QTemporaryDir snapshot;
    CopyFolder(m_c.path(), snapshot.path());
    QStringList steps;
    for (int step = 1;; ++step) {
        CopyFolder(snapshot.path(), m_c.path());
        bool ended = false;
        QString at;
        {
            KillAtStep kill(step);
            try {
                RunCheck(m_c, kCParams);
            } catch (const Killed&) {
                ended = true;
            }
            at = kill.Step();
        }
        if (!ended)
            break;
        SCOPED_TRACE(at.toStdString());
        steps << at;
        Start(m_c, kCParams);
        ExpectHolds(kA);
        EXPECT_EQ(Text<CSystemDBConn>("SELECT group_concat(KeyType || ':' || OperationType) FROM Joystick"), "4:9");
        EXPECT_EQ(Leftovers(m_c), QStringList());
        EXPECT_FALSE(QFileInfo::exists(m_c.filePath("maintain/handover"))) << "taken once";
        Stop();
    }
    EXPECT_TRUE(steps.contains("claim") && steps.contains("journal") && steps.contains("put System") &&
                steps.contains("taken"))
        << steps.join(", ").toStdString();
}

// A start whose take the disk or the data folder does not let through
// (a full disk, a file that cannot be moved aside) takes nothing, starts as C
// and says so; the hand-over stays, and a later start takes it whole. One
// taken is never taken again, even when its folder cannot be renamed at once.
TEST_F(ImportedConfigurationTest, AStartTheDiskDoesNotLetTakeAnythingStartsAsItWasAndTakesItLater)
{
    ImportAIntoC();
    FaultyDisk disk;
    // A folder where the journal keeps System aside: a file cannot be renamed over it.
    const auto blockSystemAside = [this] {
        QFile journal(m_c.filePath("maintain/handover.journal"));
        ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
        for (const QJsonValue& move : QJsonDocument::fromJson(journal.readAll()).object().value("moves").toArray()) {
            if (move.toObject().value("target").toString() == "System") {
                ASSERT_TRUE(QDir().mkpath(m_c.filePath(move.toObject().value("aside").toString() + "/x")));
            }
        }
    };
    const struct
    {
        const char* what;
        QString step;
        std::function<void()> fault;
    } cases[] = {
        {"the disk is full", "prepare Entity", [&disk] { disk.Set(FaultyDisk::Fault::Full); }},
        {"the disk is full at the commit", "prepare System", [&disk] { disk.Set(FaultyDisk::Fault::FullAtCommit); }},
        {"a write fails", "prepare Entity", [&disk] { disk.Set(FaultyDisk::Fault::WriteError); }},
        {"System cannot be moved aside", "place System", blockSystemAside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString told;
        Dataloom::HandOver::SetStepHook([&](const QString& step) {
            if (step == c.step)
                c.fault();
            if (step == QLatin1String("defer"))
                disk.Set(FaultyDisk::Fault::None);
        });
        const int result = RunCheck(m_c, kCParams, &told);
        Dataloom::HandOver::SetStepHook({});
        ASSERT_EQ(result, 0);
        EXPECT_TRUE(told.contains("could not be taken into use at this start")) << told.toStdString();
        m_client.emplace();
        ExpectHolds(kC);
        Stop();
        EXPECT_TRUE(QFileInfo(m_c.filePath("maintain/handover")).isDir()) << "left for the next start";
        EXPECT_EQ(Leftovers(m_c), QStringList());
        for (const QString& folder : QDir(m_c.path()).entryList({"System.replaced-*"}, QDir::Dirs))
            QDir(m_c.filePath(folder)).removeRecursively();
    }
    Start(m_c, kCParams);
    ExpectHolds(kA);
    Stop();
    Start(m_c, kCParams);
    ExpectHolds(kA);
}

// What this version cannot take is refused at the import, naming the table
// and the reason, and nothing is handed over; a hand-over the start finds it
// cannot take is set aside whole and told, and the client starts as it was.
TEST_F(ImportedConfigurationTest, WhatTheStartCannotConvertIsRefusedWhole)
{
    const char kLooseLayout[] =
        "CREATE TABLE PlanTemplate (ID INTEGER PRIMARY KEY, TemplateIndex INTEGER, TemplateName TEXT NOT NULL "
        "DEFAULT '', PlanType INTEGER NOT NULL)";
    Start(m_a, kAParams);
    Hold(kA);
    CSystemDBConn* system = Foundry::CSingleton<CSystemDBConn>::Instance();
    ASSERT_TRUE(system->Execute("DROP TABLE PlanTemplate"));
    ASSERT_TRUE(system->Execute(kLooseLayout));
    ASSERT_TRUE(system->Execute("INSERT INTO PlanTemplate (ID, TemplateIndex, PlanType) VALUES (1, NULL, 0)"));
    Export();
    Stop();
    Start(m_c, kCParams);
    Hold(kC);
    auto* import = new CDBImportImpl;
    Dataloom::CDBImportOperation refused(import);
    refused.SetImportedFile(Archive());
    EXPECT_NE(refused.Exec(), 0);
    EXPECT_TRUE(import->GetAnswer().contains("Table PlanTemplate cannot be imported: NOT NULL constraint failed"))
        << import->GetAnswer().toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_c.filePath("maintain/handover")));
    Stop();
    Start(m_c, kCParams);
    ExpectHolds(kC);
    Stop();

    // The same rows in a hand-over an import let through.
    Start(m_a, kAParams);
    ASSERT_TRUE(Foundry::CSingleton<CSystemDBConn>::Instance()->Execute("DELETE FROM PlanTemplate"));
    Export();
    Stop();
    Start(m_c, kCParams);
    ASSERT_EQ(Import(Archive()).result, 0);
    Stop();
    {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(m_c.filePath("maintain/handover/System").toStdString(), false, std::string());
        ASSERT_TRUE(conn.Execute("INSERT INTO PlanTemplate (ID, TemplateIndex, PlanType) VALUES (1, NULL, 0)"));
    }
    QString told;
    ASSERT_EQ(RunCheck(m_c, kCParams, &told), 0);
    EXPECT_TRUE(told.contains("Table PlanTemplate cannot be imported: NOT NULL constraint failed"))
        << told.toStdString();
    const QStringList aside = QDir(m_c.filePath("maintain")).entryList({"handover.refused-*"}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(told.contains(m_c.filePath("maintain/" + aside[0]))) << told.toStdString();
    m_client.emplace();
    ExpectHolds(kC);
    Stop();
    Start(m_c, kCParams);
    ExpectHolds(kC);
    EXPECT_EQ(Leftovers(m_c), QStringList());
}

// A fault at any member the import gathers (a full disk, a target it cannot
// write) or at its trial conversion fails the import whole.
TEST_F(ImportedConfigurationTest, AFaultAtAnyMemberOfTheImportHandsNothingOver)
{
    ExportAAndStartC();
    QStringList members;
    for (const QString& member : ArchiveMembers(Archive())) {
        if (!member.endsWith('/') && !member.endsWith(".check"))
            members << member;
    }
    ASSERT_TRUE(members.contains("ClientConfig/System")) << members.join(", ").toStdString();
    for (const QString& member : members) {
        SCOPED_TRACE(member.toStdString());
        // A folder where the member is to be written.
        const QString name = QFileInfo(member).fileName() == "CustomWidgetLayout.xml"
                                 ? QStringLiteral("WidgetLayout/CustomWidgetLayout.xml")
                                 : QFileInfo(member).fileName();
        const AtStep at("gather " + member,
                        [name] { ASSERT_TRUE(QDir().mkpath(Dataloom::HandOver::GatheringPath(name) + "/x")); });
        EXPECT_NE(RunImport(Archive()), 0);
        EXPECT_TRUE(at.Reached());
        EXPECT_FALSE(QFileInfo::exists(m_c.filePath("maintain/handover")));
    }
    for (const auto fault : {FaultyDisk::Fault::Full, FaultyDisk::Fault::FullAtCommit}) {
        FaultyDisk disk;
        disk.Set(fault);
        EXPECT_NE(RunImport(Archive()), 0);
        EXPECT_FALSE(QFileInfo::exists(m_c.filePath("maintain/handover")));
    }
    Stop();
    Start(m_c, kCParams);
    ExpectHolds(kC);
    EXPECT_EQ(Leftovers(m_c), QStringList());
}

// The encryption settings and their checks of another export, even one of
// the same client, do not pass with this archive's databases; the archive
// as it was exported does.
TEST_F(ImportedConfigurationTest, TheChecksOfAnotherExportDoNotPassWithThisArchivesDatabases)
{
    Start(m_a, kAParams);
    Hold(kA);
    Export();
    const QString first = m_out.filePath("first.zip");
    ASSERT_TRUE(QFile::rename(Archive(), first));
    SetLogDays(91);
    Export();
    Stop();
    std::map<QByteArray, std::optional<QByteArray>> fromFirst;
    for (const char* name : {"DESetup.xml", "DESetup.check", "Databases.check"}) {
        const QByteArray content = MemberOf(first, QStringLiteral("ClientConfig/") + name);
        ASSERT_FALSE(content.isEmpty()) << name;
        fromFirst[name] = content;
    }
    const QString mixed = m_out.filePath("mixed.zip");
    ASSERT_TRUE(RewriteZipArchive(Archive(), mixed, fromFirst));

    Start(m_c, kCParams);
    Hold(kC);
    EXPECT_NE(RunImport(mixed), 0);
    EXPECT_FALSE(QFileInfo::exists(m_c.filePath("maintain/handover")));
    EXPECT_EQ(RunImport(Archive()), 0);
    Stop();
    Start(m_c, kCParams);
    ExpectHolds({kA.accounts, 91, kA.groups});
}

}  // namespace imported_configuration_test
}  // namespace corvane::test
