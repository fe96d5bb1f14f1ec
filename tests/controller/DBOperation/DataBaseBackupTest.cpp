#include "controller/DBOperation/DataBaseBackup.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "DatabaseTest.h"
#include "System/ConfigTables.h"

#include "logical/System/AutoBackupManager.h"
#include "logical/System/AutoBackupParams.h"
#include "logical/System/IAutoBackupParamsStore.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace data_base_backup_test {

const char kExportFailed[] = "Failed to backup database.Please check the auto backcup params.";
const char kNoRight[] = "No right to write data into the path.Please reset.";
const char kInvalid[] = "Invalid auto backup path.Please reset.";
const char kDiskFull[] = "Backup disk is not enough.Please reset.";
const char* const kDatabaseFiles[] = {"Entity", "System", "Local"};

// Settings kept in memory, with what the service did to them.
class CMemoryStore : public IAutoBackupParamsStore
{
public:
    void InitManager() override { ++m_nInits; }
    void UninitManager() override { ++m_nUninits; }
    void GetAutoBackupParams(AutoBackupParams& params) const override { params = m_params; }
    void SetAutoBackupParams(const AutoBackupParams& params) override
    {
        m_params = params;
        ++m_nStores;
    }

    AutoBackupParams m_params;
    int m_nInits = 0;
    int m_nUninits = 0;
    int m_nStores = 0;
};

// 2024-03-04 is a Monday.
QDateTime At(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The first value a query gives on a database file, opened read-only.
std::string ValueIn(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    std::string value = "(unreadable)";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

class DataBaseBackupTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_store.m_params = {true, 0x7F, "02:30:00", Folder("backups").toStdString(), 0};
        m_backup.SetParamsStore(&m_store);
        m_backup.SetClock([this] { return m_now; });
        m_backup.SetFreeSpaceProbe([this](const QString&) { return m_freeBytes; });
    }

    void TearDown() override
    {
        m_backup.Uninit();
        DatabaseTest::TearDown();
    }

    QString Folder(const char* name) const { return m_dir.filePath(name); }

    // The backup of the day of now in the folder, or empty when there is none.
    QStringList BackupFiles(const char* folder = "backups") const
    {
        const QString name = QStringLiteral("Corvane_") + m_now.toString(QStringLiteral("yyyyMMdd"));
        return QDir(Folder(folder) + "/" + name).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir m_dir;
    CMemoryStore m_store;
    CDataBaseBackup m_backup;
    QDateTime m_now = At("2024-03-04 02:30:00");
    qint64 m_freeBytes = qint64(1) << 40;
};

TEST_F(DataBaseBackupTest, ABackupFallsDueOnlyOnAChosenWeekdayAtTheChosenSecond)
{
    struct Case
    {
        const char* what;
        bool enable;
        std::int32_t mask;
        const char* time;
        const char* now;
        bool due;
    };
    const Case cases[] = {
        {"Monday at the chosen second", true, 0x01, "02:30:00", "2024-03-04 02:30:00", true},
        {"Sunday is bit 6", true, 0x40, "02:30:00", "2024-03-10 02:30:00", true},
        {"one second late", true, 0x7F, "02:30:00", "2024-03-04 02:30:01", false},
        {"a day whose bit is clear", true, 0x7E, "02:30:00", "2024-03-04 02:30:00", false},
        {"no weekday chosen", true, 0x00, "02:30:00", "2024-03-04 02:30:00", false},
        {"higher bits are not days", true, 0x80, "02:30:00", "2024-03-04 02:30:00", false},
        {"disabled", false, 0x7F, "02:30:00", "2024-03-04 02:30:00", false},
        {"a time without seconds never matches", true, 0x7F, "02:30", "2024-03-04 02:30:00", false},
        {"a one-digit hour never matches", true, 0x7F, "2:30:00", "2024-03-04 02:30:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_store.m_params = {c.enable, c.mask, c.time, Folder("backups").toStdString(), 1000};
        m_now = At(c.now);
        m_store.m_nStores = 0;
        QDir(Folder("backups")).removeRecursively();
        QSignalSpy reports(&m_backup, &CDataBaseBackup::SignalInvalidBackupInfo);

        m_backup.CheckBackup();

        EXPECT_EQ(0, reports.count());
        EXPECT_EQ(c.due ? 3 : 0, BackupFiles().size());
        EXPECT_EQ(c.due ? At(c.now).toSecsSinceEpoch() : 1000, m_store.m_params.lastBackup);
        EXPECT_EQ(c.due ? 1 : 0, m_store.m_nStores);
    }
}

TEST_F(DataBaseBackupTest, StartUpCatchesUpABackupOlderThanAWeekWhateverTheSchedule)
{
    const qint64 now = m_now.toSecsSinceEpoch();
    struct Case
    {
        const char* what;
        qint64 lastBackup;
        bool made;
        qint64 stored;  // -1: nothing stored
    };
    const Case cases[] = {
        {"never backed up: the week starts now", 0, false, now},
        {"eight days ago", now - 8 * 24 * 3600, true, now},
        {"exactly seven days ago", now - 7 * 24 * 3600, false, -1},
        {"yesterday", now - 24 * 3600, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Disabled and no weekday: the catch-up does not look at either.
        m_store.m_params = {false, 0, "", Folder("backups").toStdString(), c.lastBackup};
        m_store.m_nStores = 0;
        QDir(Folder("backups")).removeRecursively();

        m_backup.CheckNeedBackup();

        EXPECT_EQ(c.made ? 3 : 0, BackupFiles().size());
        EXPECT_EQ(c.stored == -1 ? 0 : 1, m_store.m_nStores);
        EXPECT_EQ(c.stored == -1 ? c.lastBackup : c.stored, m_store.m_params.lastBackup);
    }
}

TEST_F(DataBaseBackupTest, ABackupIsACheckedCopyOfEachDatabase)
{
    ASSERT_TRUE(ConfigDB().Execute("INSERT INTO ParamsConfig VALUES (9, 'before', '')"));
    AutoBackupParams params = m_store.m_params;
    m_backup.BackupDateBase(params);
    const QString copy = Folder("backups/Corvane_20240304/");
    EXPECT_EQ(QStringList({"Entity", "Local", "System"}), BackupFiles());
    EXPECT_EQ("before", ValueIn(copy + "System", "SELECT ParamsContent FROM ParamsConfig WHERE ParamsType = 9"));
    for (const char* file : kDatabaseFiles)
        EXPECT_EQ("ok", ValueIn(copy + file, "PRAGMA quick_check")) << file;
    EXPECT_EQ(m_now.toSecsSinceEpoch(), params.lastBackup);

    // A second backup on the same day replaces the first whole.
    ASSERT_TRUE(ConfigDB().Execute("UPDATE ParamsConfig SET ParamsContent = 'after' WHERE ParamsType = 9"));
    m_backup.BackupDateBase(params);
    EXPECT_EQ("after", ValueIn(copy + "System", "SELECT ParamsContent FROM ParamsConfig WHERE ParamsType = 9"));
    EXPECT_EQ(3, BackupFiles().size()) << "no partial file is left";
}

TEST_F(DataBaseBackupTest, ABackupThatCannotBeWrittenIsReportedAndNotRecorded)
{
    QFile file(Folder("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case
    {
        const char* what;
        QString folder;
        const char* report;
    };
    const Case cases[] = {
        {"the folder is a file", Folder("a-file"), kNoRight},
        {"a relative folder", "C:/Portalis", kInvalid},
        {"a missing parent", Folder("none/backups"), kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AutoBackupParams params = {true, 0x7F, "02:30:00", c.folder.toStdString(), 1000};
        m_store.m_params = params;
        QSignalSpy reports(&m_backup, &CDataBaseBackup::SignalInvalidBackupInfo);
        LogCapture log;

        m_backup.BackupDateBase(params);

        ASSERT_EQ(1, reports.count());
        EXPECT_EQ(std::string(kExportFailed) + c.report, reports[0][0].toString().toStdString());
        EXPECT_TRUE(log.Contains("cannot be made")) << log.Text();
        EXPECT_EQ(1000, params.lastBackup);
        EXPECT_EQ(0, m_store.m_nStores);
    }
    EXPECT_FALSE(QDir("C:").exists()) << "nothing is made beside the working directory";
}

TEST_F(DataBaseBackupTest, InitStartsOnceAndUninitStops)
{
    m_backup.Init();
    m_backup.Init();
    EXPECT_TRUE(m_backup.IsInitialised());
    EXPECT_TRUE(m_backup.IsCycling());
    EXPECT_EQ(1, m_store.m_nInits) << "a second Init does nothing";
    EXPECT_EQ(1, m_store.m_nStores) << "the first start records when the week begins";

    m_backup.Uninit();
    EXPECT_FALSE(m_backup.IsInitialised());
    EXPECT_FALSE(m_backup.IsCycling());
    EXPECT_EQ(1, m_store.m_nUninits);

    CDataBaseBackup withoutSettings;
    LogCapture log;
    withoutSettings.Init();
    EXPECT_FALSE(withoutSettings.IsInitialised());
    EXPECT_FALSE(withoutSettings.IsCycling());
    EXPECT_TRUE(log.Contains("WARN Vexl Automatic database backup is off"));
    withoutSettings.Uninit();
}

TEST_F(DataBaseBackupTest, EachTickTestsTheFolderAtItsDailySecondThenTheSchedule)
{
    ASSERT_TRUE(QDir(Folder("backups")).mkpath("acctesttmp"));  // the test folder cannot be made: no right
    QSignalSpy reports(&m_backup, &CDataBaseBackup::SignalInvalidBackupInfo);

    m_now = At("2024-03-04 00:59:58");
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_backup, "OnTimeOut"));
    EXPECT_EQ(0, reports.count()) << "the folder is tested at 00:59:59 only";

    m_now = At("2024-03-04 00:59:59");
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_backup, "OnTimeOut"));
    ASSERT_EQ(1, reports.count());
    EXPECT_EQ(kNoRight, reports[0][0].toString().toStdString());

    m_store.m_params.time = "00:59:59";
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_backup, "OnTimeOut"));
    ASSERT_EQ(2, reports.count()) << "the folder report; the backup itself is made";
    EXPECT_EQ(m_now.toSecsSinceEpoch(), m_store.m_params.lastBackup);
}

TEST_F(DataBaseBackupTest, TheFolderTestTellsWhatIsWrong)
{
    ASSERT_TRUE(QDir(Folder("taken")).mkpath("acctesttmp"));
    ASSERT_TRUE(QDir().mkpath(Folder("fine")));
    struct Case
    {
        const char* what;
        QString folder;
        qint64 freeBytes;
        const char* report;
    };
    const Case cases[] = {
        {"a writable folder with room", Folder("fine"), qint64(1) << 40, ""},
        {"a missing folder is made", Folder("new"), qint64(1) << 40, ""},
        {"a folder whose test folder cannot be made", Folder("taken"), qint64(1) << 40, kNoRight},
        {"a missing folder under a missing parent", Folder("none/backups"), qint64(1) << 40, kInvalid},
        {"a relative folder", "backups", qint64(1) << 40, kInvalid},
        {"no folder", "", qint64(1) << 40, kInvalid},
        {"exactly 100 MiB free", Folder("fine"), 104857600, ""},
        {"one byte less", Folder("fine"), 104857599, kDiskFull},
        {"free space unknown", Folder("fine"), -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_store.m_params.folder = c.folder.toStdString();
        m_freeBytes = c.freeBytes;
        EXPECT_EQ(c.report, m_backup.CheckBackupPathValid(true).toStdString());
    }
    EXPECT_TRUE(QDir(Folder("new")).exists()) << "a folder made by the test stays";
    EXPECT_FALSE(QDir(Folder("fine/acctesttmp")).exists()) << "the test folder is removed again";
    EXPECT_FALSE(QDir("backups").exists()) << "nothing is made beside the working directory";
}

// The stored settings of a new data directory name a folder the daily test
// passes, so the operator is never asked to mend a default.
TEST_F(DataBaseBackupTest, AFreshInstallationPassesTheDailyFolderTest)
{
    CAutoBackupManager settings;
    CDataBaseBackup backup;
    backup.SetParamsStore(&settings);
    backup.SetClock([] { return At("2024-03-04 00:59:59"); });
    backup.SetFreeSpaceProbe([](const QString&) { return qint64(1) << 40; });
    backup.Init();
    AutoBackupParams params;
    settings.GetAutoBackupParams(params);
    EXPECT_TRUE(params.enable);
    EXPECT_EQ("", backup.CheckBackupPathValid(false).toStdString());
    EXPECT_TRUE(QDir(QString::fromStdString(params.folder)).exists());
    backup.Uninit();
}

}  // namespace data_base_backup_test
}  // namespace corvane::test
