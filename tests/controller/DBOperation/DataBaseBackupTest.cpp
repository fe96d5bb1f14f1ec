#include "controller/DBOperation/DataBaseBackup.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "DBTransferFiles.h"
#include "DatabaseTest.h"
#include "Dataloom/DBCheckOperation.h"
#include "Dataloom/DBImportOperation.h"
#include "System/ConfigTables.h"
#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBImportImpl.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/System/AutoBackupManager.h"
#include "logical/System/AutoBackupParams.h"
#include "logical/System/IAutoBackupParamsStore.h"
#include "support/FileMode.h"
#include "support/LogCapture.h"
#include "support/Picture.h"
#include "support/ZipArchive.h"

namespace corvane::test {
namespace data_base_backup_test {

constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerReadWrite | QFileDevice::ExeOwner;

const char kExportFailed[] = "Failed to backup database.Please check the auto backcup params.";
const char kNoRight[] = "No right to write data into the path.Please reset.";
const char kInvalid[] = "Invalid auto backup path.Please reset.";
const char kDiskFull[] = "Backup disk is not enough.Please reset.";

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

// One member of an archive, unpacked by the system's unzip.
std::string GroupNames()
{
    Rowkeep::CSQLite3Recordset rs;
    Foundry::CSingleton<CEntityDBConn>::Instance()->Execute("SELECT group_concat(Name) FROM Grouping", rs);
    return rs.GetString(0);
}

std::string AlarmSoundName()
{
    return StoredValue("SELECT SoundName FROM AlarmSound WHERE ID = 11");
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

    // The entries of the backup folder.
    QStringList Backups() const { return EntriesOf(Folder("backups")); }
    // The archive a backup on the day of now writes.
    QString ArchiveOfToday() const
    {
        return Folder("backups/Corvane_") + m_now.toString(QStringLiteral("yyyyMMdd")) + ".zip";
    }
    QStringList TodaysBackup() const { return {QFileInfo(ArchiveOfToday()).fileName()}; }

    // Runs the timer, ticking at once, until it has stored the settings anew
    // or a bounded number of event-loop turns has passed.
    void RunTimerUntilStored()
    {
        const int stores = m_store.m_nStores;
        m_backup.SetCheckInterval(0);
        m_backup.Init();
        for (int turn = 0; turn < 1000 && m_store.m_nStores == stores; ++turn)
            QCoreApplication::processEvents();
        m_backup.Uninit();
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
        EXPECT_EQ(c.due ? TodaysBackup() : QStringList(), Backups());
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
        // A stored time that is no clock reading: its age is no number of seconds.
        {"the earliest time a row can give", std::numeric_limits<qint64>::min(), true, now},
        {"the latest time a row can give", std::numeric_limits<qint64>::max(), false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Disabled and no weekday: the catch-up does not look at either.
        m_store.m_params = {false, 0, "", Folder("backups").toStdString(), c.lastBackup};
        m_store.m_nStores = 0;
        QDir(Folder("backups")).removeRecursively();

        m_backup.CheckNeedBackup();

        EXPECT_EQ(c.made ? TodaysBackup() : QStringList(), Backups());
        EXPECT_EQ(c.stored == -1 ? 0 : 1, m_store.m_nStores);
        EXPECT_EQ(c.stored == -1 ? c.lastBackup : c.stored, m_store.m_params.lastBackup);
    }
}

// What the timer backs up is what the System menu's export writes, and its
// import brings it back at the next start.
TEST_F(DataBaseBackupTest, ATimedBackupIsTheExportsArchiveAndTheImportRestoresIt)
{
    ASSERT_TRUE(ConfigDB().Execute("INSERT INTO AlarmSound (ID, SoundName) VALUES (11, 'Gong')"));
    ASSERT_TRUE(Foundry::CSingleton<CEntityDBConn>::Instance()->Execute(
        "INSERT INTO Grouping (ID, Name) VALUES (1, 'Lobby')"));
    WriteBytes(DataDir() + "Setup.xml", "<Setup language=\"en\"/>");
    const QByteArray floor = PictureBytes(32, 24);
    WriteBytes(DataDir() + "map/floor.jpg", floor);
    m_store.m_params.lastBackup = m_now.toSecsSinceEpoch() - 3600;  // no catch-up at Init

    RunTimerUntilStored();

    ASSERT_EQ(m_now.toSecsSinceEpoch(), m_store.m_params.lastBackup);
    EXPECT_EQ(TodaysBackup(), Backups()) << "one archive, no working folder left";
    const QStringList members = ArchiveMembers(ArchiveOfToday());
    for (const char* member : {"ClientConfig/Entity", "ClientConfig/System", "ClientConfig/Setup.xml",
                               "ClientConfig/map/floor.jpg"})
        EXPECT_TRUE(members.contains(member)) << member << " in " << members.join(' ').toStdString();
    EXPECT_FALSE(members.contains("ClientConfig/Local")) << "the local logs are never exported";

    ASSERT_TRUE(ConfigDB().Execute("UPDATE AlarmSound SET SoundName = 'Bell' WHERE ID = 11"));
    ASSERT_TRUE(Foundry::CSingleton<CEntityDBConn>::Instance()->Execute("DELETE FROM Grouping"));
    ASSERT_TRUE(QFile::remove(DataDir() + "map/floor.jpg"));
    Dataloom::CDBImportOperation importing(new CDBImportImpl);
    importing.SetImportedFile(ArchiveOfToday());
    ASSERT_EQ(importing.Exec(), 0);
    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);

    EXPECT_EQ("Gong", AlarmSoundName());
    EXPECT_EQ("Lobby", GroupNames());
    EXPECT_EQ("<Setup language=\"en\"/>", ReadBytes(DataDir() + "Setup.xml"));
    EXPECT_EQ(floor, ReadBytes(DataDir() + "map/floor.jpg"));
}

// The backups hold the accounts: the folder the backup makes is its
// owner's alone, and so are the archive and the databases it unpacks to.
TEST_F(DataBaseBackupTest, ABackupIsItsOwnersAlone)
{
    ASSERT_FALSE(QFileInfo::exists(Folder("backups")));
    AutoBackupParams params = m_store.m_params;
    m_backup.BackupDateBase(params);

    ASSERT_EQ(TodaysBackup(), Backups());
    EXPECT_EQ(FileMode(Folder("backups")), kOwnerOnlyFolder);
    EXPECT_EQ(FileMode(ArchiveOfToday()), kOwnerReadWrite);
    for (const char* database : {"ClientConfig/Entity", "ClientConfig/System"})
        EXPECT_EQ(ArchiveMemberMode(ArchiveOfToday(), database), "-rw-------") << database;
}

// Earlier clients left their archives, each holding the accounts, open to
// other users: the start closes them, whatever else the operator keeps in
// the folder aside. The folder keeps the mode the operator gave it: shared
// with a group on purpose, new files taking the folder's group.
TEST_F(DataBaseBackupTest, TheStartClosesTheArchivesToOthersAndTheFolderKeepsItsMode)
{
    constexpr QFileDevice::Permissions kOpenFile = kOwnerReadWrite | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QString folder = Folder("backups");
    ASSERT_TRUE(QDir().mkdir(folder));
    constexpr mode_t kSharedWithGroup = 02775;
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), kSharedWithGroup), 0);
    const QStringList archives = {"Corvane_20240226.zip", "Corvane_20240227_incomplete.zip",
                                  "Corvane_20240228.zip.part"};
    const QStringList others = {"notes.txt", "Corvane_old.zip"};
    for (const QString& name : archives + others) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setPermissions(kOpenFile));
    }
    m_store.m_params.lastBackup = m_now.toSecsSinceEpoch();
    const LogCapture log;
    m_backup.Init();

    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, kSharedWithGroup);
    EXPECT_FALSE(log.Contains(folder.toStdString() + " was open to other users")) << log.Text();
    for (const QString& name : archives) {
        const QString path = QDir(folder).filePath(name);
        EXPECT_EQ(FileMode(path), kOwnerReadWrite) << name.toStdString();
        EXPECT_TRUE(log.Contains(path.toStdString() + " was open to other users")) << name.toStdString();
    }
    for (const QString& name : others)
        EXPECT_EQ(FileMode(QDir(folder).filePath(name)), kOpenFile) << name.toStdString();
    QStringList all = archives + others;
    all.sort();
    EXPECT_EQ(Backups(), all) << "no backup was due";
}

// A second backup on a day replaces that day's archive; those of other days,
// and the folders of earlier clients' backups, stay.
TEST_F(DataBaseBackupTest, ABackupReplacesOnlyTheArchiveOfItsDay)
{
    ASSERT_TRUE(QDir().mkpath(Folder("backups/Corvane_20240301")));
    AutoBackupParams params = m_store.m_params;
    for (const char* profile : {"<Monday first/>", "<Monday again/>"}) {
        WriteBytes(DataDir() + "Setup.xml", profile);
        m_backup.BackupDateBase(params);
    }
    const QString monday = ArchiveOfToday();
    m_now = At("2024-03-05 02:30:00");
    WriteBytes(DataDir() + "Setup.xml", "<Tuesday/>");
    m_backup.BackupDateBase(params);

    EXPECT_EQ(QStringList({"Corvane_20240301", "Corvane_20240304.zip", "Corvane_20240305.zip"}), Backups());
    EXPECT_EQ("<Monday again/>", MemberOf(monday, "ClientConfig/Setup.xml"));
    EXPECT_EQ("<Tuesday/>", MemberOf(ArchiveOfToday(), "ClientConfig/Setup.xml"));
    EXPECT_EQ(m_now.toSecsSinceEpoch(), params.lastBackup);
}

// After a backup only the newest archives of the backup's own name stay, the
// one just written always among them; everything else in the folder stays.
TEST_F(DataBaseBackupTest, ABackupKeepsTheNewestArchivesAndTouchesNothingElse)
{
    const auto days = [](const char* month, int count) {
        QStringList names;
        for (int day = 1; day <= count; ++day)
            names << QStringLiteral("Corvane_%1%2.zip").arg(QLatin1String(month)).arg(day, 2, 10, QLatin1Char('0'));
        return names;
    };
    const struct
    {
        const char* what;
        // Sorted from the oldest.
        QStringList earlier;
    } cases[] = {
        {"after earlier days", days("202402", 10)},
        {"behind days of a clock that ran ahead", days("202501", 10)},
    };
    const QStringList strangers = {"Corvane_20240101.zip.part", "corvane_20240102.zip", "Corvane_2024010.zip",
                                   "Corvane_20240103.zip.bak",  "Corvane_202401041.zip", "Corvane_2024010a.zip",
                                   "notes.txt"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(Folder("backups")).removeRecursively());
        for (const QString& name : c.earlier + strangers)
            WriteBytes(Folder("backups/") + name, "kept elsewhere");
        ASSERT_TRUE(QDir().mkpath(Folder("backups/Corvane_20240104.zip")));
        AutoBackupParams params = m_store.m_params;

        m_backup.BackupDateBase(params);

        // Today's archive takes one of the places.
        QStringList expected = c.earlier.mid(c.earlier.size() - (CDataBaseBackup::kKeptBackups - 1)) + strangers;
        expected << "Corvane_20240104.zip" << QFileInfo(ArchiveOfToday()).fileName();
        expected.sort();
        EXPECT_EQ(expected, Backups());
        EXPECT_FALSE(ArchiveMembers(ArchiveOfToday()).isEmpty());
    }
}

// The export removes an archive in its way before it writes: a backup that
// then fails must not have taken the day's earlier one with it.
TEST_F(DataBaseBackupTest, AFailedBackupLeavesTheDaysEarlierArchive)
{
    // Long enough that the export's working folder beside the archive passes
    // the 260-byte limit, while the archive's own path does not.
    QString folder = m_dir.path();
    while (folder.size() < 236)
        folder += "/" + QString(std::min(60, 235 - int(folder.size())), QLatin1Char('d'));
    ASSERT_EQ(236, folder.size());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString archive = folder + "/Corvane_20240304.zip";
    WriteBytes(archive, "the earlier backup");
    AutoBackupParams params = {true, 0x7F, "02:30:00", folder.toStdString(), 1000};
    m_store.m_params = params;
    QSignalSpy reports(&m_backup, &CDataBaseBackup::SignalInvalidBackupInfo);
    LogCapture log;

    m_backup.BackupDateBase(params);

    ASSERT_EQ(1, reports.count());
    EXPECT_EQ(kExportFailed, reports[0][0].toString().toStdString()) << "the folder itself is sound";
    EXPECT_TRUE(log.Contains("were not backed up into " + archive.toStdString())) << log.Text();
    EXPECT_EQ("the earlier backup", ReadBytes(archive));
    EXPECT_EQ(QStringList{"Corvane_20240304.zip"}, EntriesOf(folder)) << "nothing half-written is left";
    EXPECT_EQ(1000, params.lastBackup);
    EXPECT_EQ(0, m_store.m_nStores);
}

// A source that is there but cannot be copied: the export goes on without
// it, and the backup is an archive of its own, reported and not counted.
TEST_F(DataBaseBackupTest, ABackupThatHadToLeaveAFileOutIsReportedAndNotCounted)
{
    const struct
    {
        const char* what;
        QString source;
        bool folder;  // else a file that is no database
    } cases[] = {
        {"a damaged event database", DataDir() + "EventDB" + QString(18, QLatin1Char('x')), false},
        {"a profile that cannot be read", DataDir() + "DESetup.xml", true},
        {"a custom layout that cannot be read", DataDir() + "WidgetLayout/CustomWidgetLayout.xml", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(Folder("backups")).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Folder("backups")));
        WriteBytes(ArchiveOfToday(), "the day's complete backup");
        if (c.folder)
            ASSERT_TRUE(QDir().mkpath(c.source));
        else
            WriteBytes(c.source, "no database");
        AutoBackupParams params = {true, 0x7F, "02:30:00", Folder("backups").toStdString(), 1000};
        m_store.m_params = params;
        m_store.m_nStores = 0;
        QSignalSpy reports(&m_backup, &CDataBaseBackup::SignalInvalidBackupInfo);
        LogCapture log;

        m_backup.BackupDateBase(params);

        ASSERT_EQ(1, reports.count());
        EXPECT_EQ(kExportFailed, reports[0][0].toString().toStdString()) << "the folder itself is sound";
        EXPECT_TRUE(log.Contains(c.source.toStdString() + " could not be copied")) << log.Text();
        EXPECT_EQ(1000, params.lastBackup);
        EXPECT_EQ(0, m_store.m_nStores);
        EXPECT_EQ(QStringList({"Corvane_20240304.zip", "Corvane_20240304_incomplete.zip"}), Backups());
        EXPECT_EQ("the day's complete backup", ReadBytes(ArchiveOfToday()));
        const QStringList members = ArchiveMembers(Folder("backups/Corvane_20240304_incomplete.zip"));
        EXPECT_TRUE(members.contains("ClientConfig/System")) << "what could be copied is kept";
        if (c.folder)
            ASSERT_TRUE(QDir(c.source).removeRecursively());
        else
            ASSERT_TRUE(QFile::remove(c.source));
    }
}

// A copy that fails day after day fills the folder with archives that lack
// it: they take the places of one another, never the last complete backup's.
TEST_F(DataBaseBackupTest, ArchivesThatLackAFileNeverPushOutTheNewestCompleteBackup)
{
    WriteBytes(Folder("backups/Corvane_20240201.zip"), "an older complete backup");
    AutoBackupParams params = m_store.m_params;
    m_backup.BackupDateBase(params);
    ASSERT_EQ(m_now.toSecsSinceEpoch(), params.lastBackup);
    const qint64 lastComplete = params.lastBackup;
    WriteBytes(DataDir() + "EventDB" + QString(18, QLatin1Char('x')), "no database");
    QSignalSpy reports(&m_backup, &CDataBaseBackup::SignalInvalidBackupInfo);

    QStringList incomplete;
    for (int day = 5; day <= 16; ++day) {
        m_now = At("2024-03-04 02:30:00").addDays(day - 4);
        m_backup.BackupDateBase(params);
        incomplete << QStringLiteral("Corvane_202403%1_incomplete.zip").arg(day, 2, 10, QLatin1Char('0'));
    }

    EXPECT_EQ(12, reports.count());
    EXPECT_EQ(lastComplete, params.lastBackup);
    EXPECT_EQ(QStringList{"Corvane_20240304.zip"} + incomplete.mid(incomplete.size() - 7), Backups());
    EXPECT_TRUE(ArchiveMembers(Folder("backups/Corvane_20240304.zip")).contains("ClientConfig/System"));

    ASSERT_TRUE(QFile::remove(DataDir() + "EventDB" + QString(18, QLatin1Char('x'))));
    m_now = m_now.addDays(1);
    m_backup.BackupDateBase(params);
    EXPECT_EQ(m_now.toSecsSinceEpoch(), params.lastBackup);
    EXPECT_EQ(incomplete.mid(incomplete.size() - 7) + QStringList{"Corvane_20240317.zip"}, Backups())
        << "a complete backup again: the older one's place is the newest's";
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
        EXPECT_TRUE(log.Contains("were not backed up into")) << log.Text();
        EXPECT_EQ(1000, params.lastBackup);
        EXPECT_EQ(0, m_store.m_nStores);
    }
    EXPECT_FALSE(QDir("C:").exists()) << "nothing is made beside the working directory";
}

// The start-up's catch-up runs before the System menu listens: what it
// finds is kept, told once the menu asks, and only once.
TEST_F(DataBaseBackupTest, AProblemFoundWhileNoOneListensIsToldWhenAReceiverAsks)
{
    // Off, so that no tick of the started timer backs up or tests the folder.
    m_store.m_params = {false, 0, "", Folder("none/backups").toStdString(), m_now.toSecsSinceEpoch() - 8 * 24 * 3600};
    m_backup.Init();
    AutoBackupParams params = m_store.m_params;
    m_backup.BackupDateBase(params);  // the same problem again

    QSignalSpy reports(&m_backup, &CDataBaseBackup::SignalInvalidBackupInfo);
    QCoreApplication::processEvents();
    EXPECT_EQ(0, reports.count()) << "not before it is asked for";
    m_backup.TellKeptProblems();
    EXPECT_EQ(0, reports.count()) << "not inside the asking receiver's constructor";
    QCoreApplication::processEvents();
    ASSERT_EQ(1, reports.count()) << "the same problem once";
    EXPECT_EQ(std::string(kExportFailed) + kInvalid, reports[0][0].toString().toStdString());

    m_backup.TellKeptProblems();
    m_backup.BackupDateBase(params);
    QCoreApplication::processEvents();
    EXPECT_EQ(2, reports.count()) << "told as it happens while someone listens, and not kept";
    m_backup.TellKeptProblems();
    QCoreApplication::processEvents();
    EXPECT_EQ(2, reports.count());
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
    EXPECT_EQ(FileMode(Folder("new")), kOwnerOnlyFolder) << "for the backups of the accounts";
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
