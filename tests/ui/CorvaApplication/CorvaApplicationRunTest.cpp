// Runs the built client as an operator would start it, headless, on a fresh
// data directory and the demo site. Its dialogs are answered through the
// test script the client reads when CORVANE_TEST_SCRIPT is set.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "Dataloom/DBExportOperation.h"
#include "Dataloom/DBImportOperation.h"
#include "Dataloom/DataEncryptionConfigMgr.h"
#include "Rowkeep/SQLite3Conn.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "controller/DBOperation/DBExportImpl.h"
#include "controller/DBOperation/DBImportImpl.h"
#include "libFoundry/Encrypt.h"
#include "support/BuildPaths.h"
#include "support/DamagedDatabase.h"
#include "support/DeepXml.h"
#include "support/EarlierDatabase.h"
#include "support/FileMode.h"
#include "support/SanitizerSlowdown.h"
#include "support/ZipArchive.h"

namespace corva_application_run_test {

constexpr int kRunTimeoutMs = 120000 * corvane::test::kSanitizerSlowdown;
// How often WaitForEvent reads the journal; the wait also ends when the client does.
constexpr int kJournalPollMs = 5;
// Nothing checked happens after the main window is shown, so it closes as soon as the client's event loop runs.
constexpr int kCloseAfterMs = 0;
const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Corvane2024!");
const QString kWarningBox = QStringLiteral("CorvaGUIToolkit::CWarningDlg");

QString ExecutablePath()
{
    return corvane::test::ClientExecutable();
}

QJsonObject Answer(const QString& key, int result)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("result"), result}};
}

QJsonObject RegisterAnswer(const QString& user = kUser)
{
    QJsonObject answer = Answer(QStringLiteral("CUserRegisterWnd"), 0);
    answer.insert(QStringLiteral("fields"), QJsonObject{{QStringLiteral("m_pEditUserName"), user},
                                                        {QStringLiteral("pPassword"), kPassword},
                                                        {QStringLiteral("pVerPassword"), kPassword}});
    answer.insert(QStringLiteral("confirm"), true);
    return answer;
}

QJsonObject LoginAnswer(const QString& user = kUser)
{
    QJsonObject answer = Answer(QStringLiteral("CUserLoginWnd"), 0);
    answer.insert(QStringLiteral("fields"),
                  QJsonObject{{QStringLiteral("pUserComboBox"), user}, {QStringLiteral("pPassword"), kPassword}});
    answer.insert(QStringLiteral("confirm"), true);
    return answer;
}

// The offscreen screen is smaller than 1024 x 768: the start asks, the test
// agrees; a second agreement answers the quit question.
QJsonArray WithBoxes(QJsonArray dialogs, int boxes = 2)
{
    for (int i = 0; i < boxes; ++i)
        dialogs.append(Answer(kWarningBox, 1));
    return dialogs;
}

int Count(const QString& text, const QString& part)
{
    return text.count(part);
}

// The lines appear in this order in text.
::testing::AssertionResult InOrder(const QString& text, const QStringList& lines)
{
    int from = 0;
    for (const QString& line : lines) {
        const int at = text.indexOf(line, from);
        if (at < 0)
            return ::testing::AssertionFailure() << "'" << line.toStdString() << "' missing or out of order";
        from = at + line.size();
    }
    return ::testing::AssertionSuccess();
}

// One run of the client on a data directory, with its own script and journal.
class ClientRun
{
public:
    ClientRun(const QString& dataDir, QJsonObject script, const QString& executable = ExecutablePath())
        : m_strDataDir(dataDir), m_strExecutable(executable)
    {
        m_strJournal = m_scriptDir.filePath(QStringLiteral("journal.jsonl"));
        script.insert(QStringLiteral("journal"), m_strJournal);
        const QString scriptPath = m_scriptDir.filePath(QStringLiteral("script.json"));
        QFile file(scriptPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(script).toJson());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("CORVANE_DATA_DIR"), dataDir);
        environment.insert(QStringLiteral("CORVANE_SITE_FILE"),
                           QFileInfo(executable).absolutePath() + QStringLiteral("/DemoSite.json"));
        environment.insert(QStringLiteral("CORVANE_TEST_SCRIPT"), scriptPath);
        m_process.setProcessEnvironment(environment);
        // Standard output and standard error, as the operator's terminal shows them.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
    }

    ~ClientRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The client is started by this program, given these arguments and then
    // the client's path.
    void StartThrough(const QString& program, const QStringList& arguments)
    {
        m_strLauncher = program;
        m_launcherArguments = arguments;
    }

    void Start()
    {
        m_nLogStart = QFileInfo(LogPath()).size();
        if (m_strLauncher.isEmpty())
            m_process.start(m_strExecutable, QStringList());
        else
            m_process.start(m_strLauncher, m_launcherArguments + QStringList{m_strExecutable});
        m_process.waitForStarted();
    }

    // The exit status; -1 when it did not end in time or crashed. A client
    // that outlives its time is ended, so that the next start does not find
    // it still running.
    int Finish()
    {
        if (!m_process.waitForFinished(kRunTimeoutMs)) {
            m_process.kill();
            m_process.waitForFinished();
            return -1;
        }
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    int Run()
    {
        Start();
        return Finish();
    }

    bool WaitForEvent(const QString& event)
    {
        const QDeadlineTimer deadline(kRunTimeoutMs);
        while (!HasEvent(event) && m_process.state() != QProcess::NotRunning && !deadline.hasExpired())
            m_process.waitForFinished(kJournalPollMs);
        return HasEvent(event);
    }

    // Ends the client at once, as a crash would.
    void Kill()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
    }

    // Sends the client a fatal signal, as a fault of its own would raise.
    void Crash(int signal)
    {
        ::kill(pid_t(m_process.processId()), signal);
        m_process.waitForFinished(kRunTimeoutMs);
    }

    bool IsRunning() const { return m_process.state() == QProcess::Running; }

    // The files the running client has mapped: its program and the libraries loaded so far.
    QString MappedFiles() const
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(m_process.processId()));
        return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
    }

    // What this run wrote to the console so far.
    QString Console()
    {
        m_console += m_process.readAll();
        return QString::fromLocal8Bit(m_console);
    }

    // What this run wrote to the client's log.
    QString Log() const
    {
        QFile file(LogPath());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        file.seek(m_nLogStart);
        return QString::fromUtf8(file.readAll());
    }

    std::vector<QJsonObject> Journal() const
    {
        std::vector<QJsonObject> entries;
        QFile file(m_strJournal);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    entries.push_back(QJsonDocument::fromJson(line).object());
            }
        }
        return entries;
    }

    // The scripted dialogs of that class, in order.
    std::vector<QJsonObject> Dialogs(const QString& className) const
    {
        std::vector<QJsonObject> found;
        for (const QJsonObject& entry : Journal()) {
            if (entry.value(QStringLiteral("class")).toString() == className)
                found.push_back(entry);
        }
        return found;
    }

    bool HasBoxText(const QString& text) const { return !BoxesWith(text).empty(); }

    // The texts of the boxes that hold part.
    QStringList BoxesWith(const QString& part) const
    {
        QStringList texts;
        for (const QJsonObject& box : Dialogs(kWarningBox)) {
            const QString text = box.value(QStringLiteral("text")).toString();
            if (text.contains(part))
                texts << text;
        }
        return texts;
    }

    bool HasEvent(const QString& event) const
    {
        for (const QJsonObject& entry : Journal()) {
            if (entry.value(QStringLiteral("event")).toString() == event)
                return true;
        }
        return false;
    }

private:
    QString LogPath() const { return m_strDataDir + QStringLiteral("/log/client.log"); }

    QString m_strDataDir;
    QString m_strExecutable;
    QString m_strLauncher;
    QStringList m_launcherArguments;
    QTemporaryDir m_scriptDir;
    QString m_strJournal;
    QProcess m_process;
    QByteArray m_console;
    qint64 m_nLogStart = 0;
};

// The client does not pause over its splash: nobody reads it here.
QJsonObject Script(const QJsonArray& dialogs, int closeAfterMs = -1)
{
    QJsonObject script{{QStringLiteral("dialogs"), dialogs}, {QStringLiteral("splashPauseMs"), 0}};
    if (closeAfterMs >= 0)
        script.insert(QStringLiteral("closeMainWindowAfterMs"), closeAfterMs);
    return script;
}

const QStringList kStartLines = {
    QStringLiteral("InitLibxml2 Success."),
    QStringLiteral("InitLibraryPath Success."),
    QStringLiteral("LoadFont Success."),
    QStringLiteral("LoadConfigFile Success."),
    QStringLiteral("LoadSkin Success."),
    QStringLiteral("LoadStyle Success."),
    QStringLiteral("InitGuiToolKit Success."),
    QStringLiteral("InitDatabase Success."),
    QStringLiteral("InitLogical Success."),
    QStringLiteral("ShowLogin Success."),
    QStringLiteral("Init Base Success."),
    QStringLiteral("CSystemStatusMonitor Create Instance."),
    QStringLiteral("InitPlugin Success."),
    QStringLiteral("InitStornixServer Success."),
    QStringLiteral("InitGui Success."),
    QStringLiteral("InitRemoteConfig Success."),
    QStringLiteral("InitFullScreenLockWidget Success."),
};

// Plug-ins and the logical layer go before the base loops they post to.
const QStringList kShutdownLines = {
    QStringLiteral("UninitRemoteConfig Success."), QStringLiteral("UninitGui Success."),
    QStringLiteral("UninitWebServer Success."),    QStringLiteral("UninitNginx Success."),
    QStringLiteral("UninitPlugin Success."),       QStringLiteral("UnititLogical Success."),
    QStringLiteral("UninitBase Success."),         QStringLiteral("UnintStreamServer Success."),
};

// Every occurrence of the text begins a line of its own.
::testing::AssertionResult StartsLines(const QString& console, const QString& text)
{
    for (int at = console.indexOf(text); at >= 0; at = console.indexOf(text, at + 1)) {
        if (at > 0 && console.at(at - 1) != QLatin1Char('\n'))
            return ::testing::AssertionFailure() << "'" << text.toStdString() << "' runs on from the line before it";
    }
    return ::testing::AssertionSuccess();
}

class CorvaApplicationRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(ExecutablePath())) << ExecutablePath().toStdString();
        ASSERT_TRUE(m_dataDir.isValid());
    }

    QString DataDir() const { return m_dataDir.path(); }

    QTemporaryDir m_dataDir;
};

TEST_F(CorvaApplicationRunTest, FirstStartRegistersThenTheNextStartLogsIn)
{
    ClientRun first(DataDir(), Script(WithBoxes({RegisterAnswer()}), kCloseAfterMs));
    ASSERT_EQ(first.Run(), 0) << first.Log().toStdString();
    const QString log = first.Log();
    EXPECT_TRUE(InOrder(log, kStartLines + kShutdownLines + QStringList{QStringLiteral("Corvane stopped.")}));
    EXPECT_EQ(Count(log, QStringLiteral("UninitPlugin Success.")), 1);
    EXPECT_TRUE(InOrder(log, {QStringLiteral("Livecore started."), QStringLiteral("Rewindcore started.")}));
    EXPECT_TRUE(log.contains(QStringLiteral("InitTranslation:")));
    EXPECT_EQ(first.Dialogs(QStringLiteral("CUserRegisterWnd")).size(), 1u);
    EXPECT_TRUE(first.Dialogs(QStringLiteral("CUserLoginWnd")).empty());
    EXPECT_TRUE(first.HasEvent(QStringLiteral("mainWindowShown")));
    EXPECT_TRUE(
        first.HasBoxText(QStringLiteral("Display resolution less than 1024*768,are you sure to start the program?")));
    EXPECT_TRUE(first.HasBoxText(QStringLiteral("Are you sure you want to exit?")));
    // The destructors still log: logging ends with the run's last line.
    EXPECT_TRUE(log.trimmed().split(QLatin1Char('\n')).last().contains(QStringLiteral("Corvane stopped.")))
        << log.toStdString();

    const QString console = first.Console();
    EXPECT_FALSE(console.contains(QStringLiteral("No appender could be found"))) << console.toStdString();
    EXPECT_TRUE(console.contains(QStringLiteral("Skin plug-in: no skin name is configured.\n")))
        << console.toStdString();
    EXPECT_FALSE(console.contains(QStringLiteral("Skin plug-in  not found."))) << console.toStdString();
    for (const char* line : {"Plug-in list:", "  manager:", "Plug-in library:", "Exit function:"})
        EXPECT_TRUE(StartsLines(console, QString::fromLatin1(line))) << console.toStdString();

    for (const char* database : {"Entity", "Local", "System"})
        EXPECT_EQ(corvane::test::FileMode(QDir(DataDir()).filePath(database)), corvane::test::kOwnerReadWrite)
            << database;

    // The alarm preview was never opened: the exit leaves it no placement,
    // which would be its unshown corner at the next start.
    Rowkeep::CSQLite3Conn system;
    system.Open(QDir(DataDir()).filePath(QStringLiteral("System")).toStdString(), true, std::string());
    Rowkeep::CSQLite3Recordset placements;
    ASSERT_TRUE(system.Execute("SELECT * FROM AlarmWindow", placements));
    EXPECT_TRUE(placements.IsEOF());

    // The offscreen screen is smaller than the main window's default size:
    // the window was fitted on it, and the layout is saved that way.
    QFile layout(QDir(DataDir()).filePath(QStringLiteral("ClientRestore.xml")));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const QRegularExpression mainWindow(
        QStringLiteral("<Views Screen=\"0\" CurrentIndex=\"\\d+\" WindowFullScreen=\"0\" X=\"0\" Y=\"0\" Width=\"800\" "
                       "Height=\"600\">"));
    const QString saved = QString::fromUtf8(layout.readAll());
    EXPECT_TRUE(mainWindow.match(saved).hasMatch()) << saved.toStdString();

    ClientRun second(DataDir(), Script(WithBoxes({LoginAnswer()}), kCloseAfterMs));
    ASSERT_EQ(second.Run(), 0) << second.Log().toStdString();
    EXPECT_TRUE(InOrder(second.Log(), kStartLines + kShutdownLines));
    EXPECT_EQ(second.Dialogs(QStringLiteral("CUserLoginWnd")).size(), 1u);
    EXPECT_TRUE(second.Dialogs(QStringLiteral("CUserRegisterWnd")).empty());
    EXPECT_TRUE(second.HasEvent(QStringLiteral("mainWindowShown")));
}

// The demo's two stream media servers, as the operator added them: at each
// start the client asks them once the device plug-ins are up, so the one
// that accepts the client's certificate is not marked and the other is,
// for the reason the probe heard.
TEST_F(CorvaApplicationRunTest, AtEachStartOnlyTheServerThatRefusesTheCertificateIsMarked)
{
    ClientRun first(DataDir(), Script(WithBoxes({RegisterAnswer()}), kCloseAfterMs));
    ASSERT_EQ(first.Run(), 0) << first.Log().toStdString();
    {
        Rowkeep::CSQLite3Conn entity;
        entity.Open(QDir(DataDir()).filePath(QStringLiteral("Entity")).toStdString(), false, std::string());
        ASSERT_TRUE(entity.Execute("INSERT INTO SMS (ID, Name, Address, Port, Protocol) VALUES "
                                   "(1, 'Archive Media', '192.0.2.40', 554, 0), "
                                   "(2, 'Central Media', '192.0.2.41', 554, 0)"));
    }
    for (int start = 1; start <= 2; ++start) {
        ClientRun next(DataDir(), Script(WithBoxes({LoginAnswer()}), kCloseAfterMs));
        ASSERT_EQ(next.Run(), 0) << next.Log().toStdString();
        const QString log = next.Log();
        EXPECT_FALSE(log.contains(QStringLiteral("Certificate probe of stream media server"))) << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Stream media server 1 does not accept"))) << start;
        EXPECT_EQ(Count(log, QStringLiteral("Stream media server 2 does not accept the client's security certificate.")),
                  1)
            << start;
    }
}

// Started with the usual umask on a data directory that was there before,
// the client makes each folder its user's alone and each file too: the
// profiles, the window layouts, the log, and the folders of the pictures.
TEST_F(CorvaApplicationRunTest, WhatTheClientMakesInAnExistingDataDirectoryIsItsUsersAlone)
{
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(DataDir(), corvane::test::kOwnerReadWrite | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther));
    const mode_t inherited = ::umask(022);
    ClientRun run(DataDir(), Script(WithBoxes({RegisterAnswer()}), kCloseAfterMs));
    const int exitCode = run.Run();
    ::umask(inherited);
    ASSERT_EQ(exitCode, 0) << run.Log().toStdString();

    const QDir data(DataDir());
    for (const char* folder : {"File", "File/capture", "File/video", "log", "maintain", "WidgetLayout"})
        EXPECT_EQ(corvane::test::FileMode(data.filePath(folder)),
                  corvane::test::kOwnerReadWrite | QFileDevice::ExeOwner)
            << folder;
    for (const char* file : {"Setup.xml", "ClientRestore.xml", "log/client.log", "WidgetLayout/WidgetLayout.xml"})
        EXPECT_EQ(corvane::test::FileMode(data.filePath(file)), corvane::test::kOwnerReadWrite) << file;
    for (QDirIterator entry(DataDir(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         entry.hasNext();) {
        const QString path = entry.next();
        EXPECT_FALSE(corvane::test::FileMode(path) & kOthers) << path.toStdString();
    }

    // As an earlier client, which marked no walk, left them: the keys, the
    // identification, the default backup folder with an archive, a picture,
    // and a backup folder chosen outside the data directory. The next start
    // closes every one of them to others, and says how many in a line each
    // for the entries right in the data directory and those below them; what
    // a link outside names stays, and so does the chosen folder's own mode.
    ASSERT_TRUE(data.exists(QStringLiteral(".ClosedToOthers"))) << "the first start walked the folder whole";
    ASSERT_TRUE(QFile::remove(data.filePath(QStringLiteral(".ClosedToOthers"))));
    const QFileDevice::Permissions open = kOthers & ~(QFileDevice::WriteGroup | QFileDevice::WriteOther);
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QDir outside(elsewhere.path());
    ASSERT_TRUE(outside.mkdir(QStringLiteral("backups")));
    for (const QString& made : {data.filePath("Identify.dat"), data.filePath("Backup/Corvane_20240101.zip"),
                                data.filePath("File/capture/door.jpg"),
                                outside.filePath("backups/Corvane_20240102.zip"), outside.filePath("notes.txt")}) {
        QFile file(made);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << made.toStdString();
    }
    ASSERT_TRUE(QFile::link(outside.filePath("notes.txt"), data.filePath("notes.link")));
    const QStringList entries = {data.filePath("File"),
                                 data.filePath("log"),
                                 data.filePath("WidgetLayout"),
                                 data.filePath("Setup.xml"),
                                 data.filePath("ClientRestore.xml"),
                                 data.filePath("DESetup.xml"),
                                 data.filePath("Identify.dat"),
                                 data.filePath("Backup"),
                                 data.filePath("System")};
    const QStringList below = {data.filePath("File/capture"), data.filePath("File/capture/door.jpg"),
                               data.filePath("Backup/Corvane_20240101.zip")};
    const QString sharedBackups = outside.filePath("backups");
    const QString archiveOutside = outside.filePath("backups/Corvane_20240102.zip");
    for (const QString& made : entries + below + QStringList{sharedBackups, archiveOutside})
        ASSERT_TRUE(QFile::setPermissions(made, corvane::test::FileMode(made) | open)) << made.toStdString();
    ASSERT_TRUE(QFile::setPermissions(outside.filePath("notes.txt"), corvane::test::kOwnerReadWrite | open));
    const std::string backupRow =
        "1|64|00:00:00|" + sharedBackups.toStdString() + "|" + std::to_string(QDateTime::currentSecsSinceEpoch());
    ASSERT_TRUE(corvane::test::ExecSql(
        data.filePath("System"), "UPDATE ParamsConfig SET ParamsContent = '" + backupRow + "' WHERE ParamsType = 0"));
    ClientRun next(DataDir(), Script(WithBoxes({LoginAnswer()}), kCloseAfterMs));
    ASSERT_EQ(next.Run(), 0) << next.Log().toStdString();
    for (const QString& made : entries + below + QStringList{archiveOutside})
        EXPECT_EQ(corvane::test::FileMode(made), QFileInfo(made).isDir()
                                                     ? corvane::test::kOwnerReadWrite | QFileDevice::ExeOwner
                                                     : corvane::test::kOwnerReadWrite)
            << made.toStdString();
    EXPECT_TRUE(
        next.Log().contains(QStringLiteral("9 files and folders were open to other users; they are now "
                                           "private to their owner: ")))
        << next.Log().toStdString();
    EXPECT_TRUE(
        next.Log().contains(QStringLiteral("3 files and folders were open to other users; they are now "
                                           "private to their owner: ")))
        << next.Log().toStdString();
    EXPECT_TRUE(next.Log().contains(archiveOutside + " was open to other users; it is now private to its owner."));
    EXPECT_EQ(next.Log().count(QStringLiteral("open to other users;")), 3) << next.Log().toStdString();
    EXPECT_EQ(corvane::test::FileMode(sharedBackups),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | open);
    EXPECT_EQ(corvane::test::FileMode(outside.filePath("notes.txt")), corvane::test::kOwnerReadWrite | open);

    // A later start walks the tree no more: what is put below a folder the
    // client closed stays out of others' reach as it is, and an entry right
    // in the data directory is still closed.
    ASSERT_TRUE(data.exists(QStringLiteral(".ClosedToOthers")));
    const QString copiedIn = data.filePath("File/capture/gate.jpg");
    QFile picture(copiedIn);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    for (const QString& made : {copiedIn, data.filePath("ClientRestore.xml")})
        ASSERT_TRUE(QFile::setPermissions(made, corvane::test::kOwnerReadWrite | open));
    ClientRun later(DataDir(), Script(WithBoxes({LoginAnswer()}), kCloseAfterMs));
    ASSERT_EQ(later.Run(), 0) << later.Log().toStdString();
    EXPECT_EQ(corvane::test::FileMode(data.filePath("ClientRestore.xml")), corvane::test::kOwnerReadWrite);
    EXPECT_EQ(corvane::test::FileMode(copiedIn), corvane::test::kOwnerReadWrite | open);
    EXPECT_FALSE(later.Log().contains(QStringLiteral("Looking for files"))) << later.Log().toStdString();
}

TEST_F(CorvaApplicationRunTest, AClientThatCrashesLeavesItsVersionAndABacktraceInTheLogFolder)
{
    ClientRun run(DataDir(), Script(WithBoxes({RegisterAnswer()}, 1)));
    run.Start();
    ASSERT_TRUE(run.WaitForEvent(QStringLiteral("mainWindowShown"))) << run.Log().toStdString();
    run.Crash(SIGSEGV);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(run.Finish(), -1);

    const QRegularExpressionMatch started =
        QRegularExpression(QStringLiteral("Corvane (\\S+) starting")).match(run.Log());
    ASSERT_TRUE(started.hasMatch()) << run.Log().toStdString();
    const QDir logDir(QDir(DataDir()).filePath(QStringLiteral("log")));
    const QStringList dumps = logDir.entryList({QStringLiteral("crash_*.log")}, QDir::Files);
    ASSERT_EQ(dumps.size(), 1) << dumps.join(QLatin1Char(' ')).toStdString();
    QFile dumpFile(logDir.filePath(dumps.first()));
    ASSERT_TRUE(dumpFile.open(QIODevice::ReadOnly));
    const QString dump = QString::fromUtf8(dumpFile.readAll());
    EXPECT_TRUE(InOrder(
        dump, {QStringLiteral("Version: ") + started.captured(1) + QLatin1Char('\n'),
               QStringLiteral("Signal: SIGSEGV\n"), QStringLiteral("Backtrace:\n"), QStringLiteral("libFoundry")}))
        << dump.toStdString();
}

TEST_F(CorvaApplicationRunTest, SecondClientIsRefusedAndACrashedClientsSocketIsTakenOver)
{
    ClientRun running(DataDir(), Script(WithBoxes({RegisterAnswer()}, 1)));
    running.Start();
    ASSERT_TRUE(running.WaitForEvent(QStringLiteral("mainWindowShown"))) << running.Log().toStdString();

    ClientRun refused(DataDir(), Script(WithBoxes({RegisterAnswer()})));
    EXPECT_EQ(refused.Run(), 255);
    const std::vector<QJsonObject> boxes = refused.Dialogs(kWarningBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].value(QStringLiteral("text")).toString(), QStringLiteral("Client is already running."));
    EXPECT_EQ(boxes[0].value(QStringLiteral("title")).toString(), QStringLiteral("Corvane"));
    EXPECT_TRUE(refused.Dialogs(QStringLiteral("CUserRegisterWnd")).empty());
    EXPECT_FALSE(refused.Log().contains(QStringLiteral("InitDatabase")));
    EXPECT_TRUE(running.IsRunning());

    running.Kill();
    ClientRun next(DataDir(), Script(WithBoxes({LoginAnswer()}), kCloseAfterMs));
    EXPECT_EQ(next.Run(), 0) << next.Log().toStdString();
    EXPECT_TRUE(next.Log().contains(QStringLiteral("Removing the stale single-instance socket")));
    EXPECT_TRUE(next.HasEvent(QStringLiteral("mainWindowShown")));
}

// Sounds load their libraries when the first one plays, so a start that
// plays none has none of them.
TEST_F(CorvaApplicationRunTest, TheStartLoadsNoSoundLibraries)
{
    ClientRun running(DataDir(), Script(WithBoxes({RegisterAnswer()}, 1)));
    running.Start();
    ASSERT_TRUE(running.WaitForEvent(QStringLiteral("mainWindowShown"))) << running.Log().toStdString();
    const QString mapped = running.MappedFiles();
    EXPECT_TRUE(mapped.contains(QStringLiteral("libQt5Widgets"))) << "the running client's libraries are read";
    for (const char* library : {"libQt5Multimedia", "libpulse", "CorvaneSound"})
        EXPECT_FALSE(mapped.contains(QLatin1String(library))) << library;
    running.Kill();
}

// Every line of the log meets a full disk (/dev/full takes no byte), from
// the first one on: they are dropped, the console says so once, a box that
// names the data folder tells the operator once, and the client runs as
// usual. (The log itself is not read here: it would read as an endless
// stream of zeros.)
TEST_F(CorvaApplicationRunTest, AClientWhoseLogDiskIsFullRunsOnAndSaysSoOnce)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    ASSERT_TRUE(QDir().mkpath(QDir(DataDir()).filePath(QStringLiteral("log"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), QDir(DataDir()).filePath(QStringLiteral("log/client.log"))));
    ClientRun run(DataDir(), Script(WithBoxes({RegisterAnswer()}, 3), kCloseAfterMs));
    EXPECT_EQ(run.Run(), 0) << run.Console().toStdString();
    EXPECT_TRUE(run.HasEvent(QStringLiteral("mainWindowShown")));
    EXPECT_EQ(Count(run.Console(), QStringLiteral("The log cannot be written (")), 1) << run.Console().toStdString();
    EXPECT_TRUE(run.Console().contains(QStringLiteral("No space left on device")));
    const QStringList told = run.BoxesWith(QStringLiteral("cannot be written"));
    ASSERT_EQ(told.size(), 1) << run.Console().toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The data folder\n") + DataDir() +
                                   QStringLiteral("\ncannot be written (No space left on device).")))
        << told[0].toStdString();
    EXPECT_TRUE(run.HasBoxText(QStringLiteral("Are you sure you want to exit?"))) << "the boxes came in their turn";
}

// The data directory is mounted read-only for the client alone, in mount and
// user namespaces of its own: the superuser, who may run the tests, passes
// permission bits. Nothing could be kept there, so the client names the
// folder in a box and ends before it opens a database or asks for a login.
TEST_F(CorvaApplicationRunTest, AReadOnlyDataDirectoryIsNamedInABoxAndTheClientEnds)
{
    const QString unshare = QStringLiteral("unshare");
    const QStringList readOnly = {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && "
                                                 "exec \"$1\""),
                                  DataDir()};
    if (QProcess::execute(unshare, {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "No mount and user namespaces here (util-linux's unshare).";

    // A configuration handed over, as run.sh seeds one (the template with a
    // value it lacks): it waits for a start that can take it.
    const QString handedOver = QDir(DataDir()).filePath(QStringLiteral("maintain/handover/Setup.xml"));
    QFile shipped(QFileInfo(ExecutablePath()).absolutePath() + QStringLiteral("/maintain/Setup.xml.benchmark"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray seeded =
        shipped.readAll().replace("</ClientConfig>", "<ConfigKey31><Value>true</Value></ConfigKey31></ClientConfig>");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(handedOver).absolutePath()));
    {
        QFile file(handedOver);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(seeded);
    }
    ClientRun run(DataDir(), Script(WithBoxes({RegisterAnswer()}, 1)));
    run.StartThrough(unshare, readOnly);
    EXPECT_EQ(run.Run(), 255) << run.Console().toStdString();
    QFile kept(handedOver);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "the hand-over is left whole for the next start";
    EXPECT_EQ(kept.readAll(), seeded);
    EXPECT_EQ(QDir(QFileInfo(handedOver).absolutePath()).entryList(QDir::Files), QStringList{"Setup.xml"});
    const QStringList told = run.BoxesWith(QStringLiteral("cannot be written"));
    ASSERT_EQ(told.size(), 1) << run.Console().toStdString();
    EXPECT_TRUE(told[0].contains(QLatin1Char('\n') + DataDir() + QLatin1Char('\n'))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("Read-only file system"))) << told[0].toStdString();
    EXPECT_TRUE(run.Dialogs(QStringLiteral("CUserRegisterWnd")).empty());
    // The log could not be opened there either: it went to the console.
    EXPECT_TRUE(run.Console().contains(QStringLiteral("cannot be written (Read-only file system)")));

    ClientRun writable(DataDir(), Script(WithBoxes({RegisterAnswer()}), kCloseAfterMs));
    ASSERT_EQ(writable.Run(), 0) << writable.Log().toStdString();
    EXPECT_FALSE(QFileInfo::exists(handedOver));
    EXPECT_EQ(QDir(DataDir() + QStringLiteral("/maintain"))
                  .entryList({QStringLiteral("handover.taken-*")}, QDir::Dirs)
                  .size(),
              1);
    QFile live(QDir(DataDir()).filePath(QStringLiteral("Setup.xml")));
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        live.readAll().replace(' ', "").replace('\n', "").contains("<ConfigKey31><Value>true</Value></ConfigKey31>"))
        << "taken at last";
}

TEST_F(CorvaApplicationRunTest, FailedStartsEndWith255AndStopOnce)
{
    QJsonObject logicalFails = Script(WithBoxes({RegisterAnswer()}, 1));
    logicalFails.insert(QStringLiteral("sdkFailures"),
                        QJsonArray{QJsonObject{{QStringLiteral("function"), QStringLiteral("NVX_Init")}}});
    const struct
    {
        const char* name;
        QJsonObject script;
        QString failure;
        bool registrationShown;
        bool livecoreStarted;
    } cases[] = {
        {"the device SDK does not start", logicalFails, QStringLiteral("InitLogical Failed."), false, false},
        {"the registration is cancelled", Script(WithBoxes({Answer(QStringLiteral("CUserRegisterWnd"), 0)}, 1)),
         QStringLiteral("ShowLogin Failed."), true, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dataDir;
        ClientRun run(dataDir.path(), c.script);
        EXPECT_EQ(run.Run(), 255) << c.name;
        const QString log = run.Log();
        EXPECT_TRUE(InOrder(log, {QStringLiteral("InitDatabase Success."), c.failure})) << c.name;
        EXPECT_TRUE(InOrder(log, kShutdownLines + QStringList{QStringLiteral("Corvane did not start.")})) << c.name;
        for (const QString& line : kShutdownLines)
            EXPECT_EQ(Count(log, line), 1) << c.name << ": " << line.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Init Base Success."))) << c.name;
        EXPECT_EQ(log.contains(QStringLiteral("Livecore started.")), c.livecoreStarted) << c.name;
        EXPECT_EQ(log.contains(QStringLiteral("Livecore and Rewindcore are not started")), !c.livecoreStarted)
            << c.name;
        // The playback library comes with the plug-ins, after the login.
        EXPECT_FALSE(log.contains(QStringLiteral("Rewindcore started."))) << c.name;
        EXPECT_EQ(!run.Dialogs(QStringLiteral("CUserRegisterWnd")).empty(), c.registrationShown) << c.name;
        EXPECT_FALSE(run.HasEvent(QStringLiteral("mainWindowShown"))) << c.name;
    }
}

// A database the start cannot open is named in a box, with why and what to
// do, before the client ends; nothing after the database step runs.
TEST_F(CorvaApplicationRunTest, ADatabaseTheStartCannotOpenIsNamedInABoxAndTheClientEnds)
{
    const struct
    {
        const char* name;
        std::function<bool(const QString& path)> make;
    } cases[] = {
        {"a named pipe", [](const QString& path) { return mkfifo(qPrintable(path), 0600) == 0; }},
        {"a folder", [](const QString& path) { return QDir().mkpath(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dataDir;
        const QString linkage = dataDir.filePath(QStringLiteral("EventLinkage"));
        ASSERT_TRUE(c.make(linkage));
        ClientRun run(dataDir.path(), Script(WithBoxes({RegisterAnswer()})));

        EXPECT_EQ(run.Run(), 255);

        const QStringList told = run.BoxesWith(QStringLiteral("The database EventLinkage cannot be opened"));
        ASSERT_EQ(told.size(), 1) << run.Log().toStdString();
        EXPECT_TRUE(told[0].contains(linkage + QStringLiteral("\nis not a file. Move it out of the data folder")))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("does not start without them."))) << told[0].toStdString();
        EXPECT_TRUE(
            InOrder(run.Log(), {QStringLiteral("Telling the operator: The database EventLinkage"),
                                QStringLiteral("InitDatabase Failed."), QStringLiteral("Corvane did not start.")}));
        EXPECT_TRUE(run.Dialogs(QStringLiteral("CUserRegisterWnd")).empty());
    }
}

// A copy of the program's folder whose shipped files a test may damage; the
// libraries are found through the executable's run path as before.
class ProgramCopy
{
public:
    ProgramCopy()
    {
        const QDir built = QFileInfo(ExecutablePath()).absoluteDir();
        Copy(built.filePath(QFileInfo(ExecutablePath()).fileName()));
        // The files shipped from the tree's resources, and the plug-ins.
        const QDir shipped(corvane::test::SourcePath(QStringLiteral("resources")));
        QDirIterator resources(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
        while (resources.hasNext())
            Copy(built.filePath(shipped.relativeFilePath(resources.next())));
        for (const QString& plugin : QDir(built.filePath(QStringLiteral("plugins"))).entryList(QDir::Files))
            Copy(built.filePath(QStringLiteral("plugins/") + plugin));
    }

    QString Executable() const { return m_dir.filePath(QFileInfo(ExecutablePath()).fileName()); }
    QString File(const QString& name) const { return m_dir.filePath(name); }

private:
    void Copy(const QString& builtFile)
    {
        const QString relative = QFileInfo(ExecutablePath()).absoluteDir().relativeFilePath(builtFile);
        QDir().mkpath(QFileInfo(m_dir.filePath(relative)).absolutePath());
        QFile::copy(builtFile, m_dir.filePath(relative));
        QFile::setPermissions(m_dir.filePath(relative), QFile::permissions(builtFile));
    }

    QTemporaryDir m_dir;
};

void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

// Whether some file under the folder still holds exactly these bytes.
bool KeptSomewhere(const QString& folder, const QByteArray& content)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
            return true;
    }
    return false;
}

TEST_F(CorvaApplicationRunTest, DamagedOrMissingFilesStillLetTheClientStartAndNothingIsLost)
{
    const QByteArray garbage = "\x01\x02 this is not what the file should hold <<<";
    const QString tooDeep = QStringLiteral("nest deeper than 256 levels");
    const struct
    {
        const char* name;
        QString dataFile;     // damaged in the data directory
        QString programFile;  // damaged (or removed, when empty content) beside the executable
        QByteArray content;
        QString logged;
        QString told;  // the start of the box that tells the operator, if one does
    } cases[] = {
        {"client configuration is not XML", QStringLiteral("Setup.xml"), QString(), garbage,
         QStringLiteral("does not load"), QString()},
        {"entity database is not a database", QStringLiteral("Entity"), QString(), garbage,
         QStringLiteral("cannot be read"), QStringLiteral("The Entity database")},
        {"custom layout is not XML", QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"), QString(), garbage,
         QStringLiteral("is not readable XML"), QString()},
        {"client configuration nests 30,000 levels deep", QStringLiteral("Setup.xml"), QString(),
         corvane::test::DeepXml("ClientConfig", "<Language><Value>5</Value></Language>"), tooDeep, QString()},
        {"encryption settings nest 30,000 levels deep", QStringLiteral("DESetup.xml"), QString(),
         corvane::test::DeepXml("DESetup"), tooDeep, QStringLiteral("The encryption settings DESetup.xml")},
        {"custom layout nests 30,000 levels deep", QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"), QString(),
         corvane::test::DeepXml("Config"), tooDeep, QString()},
        {"key solution nests 30,000 levels deep", QString(), QStringLiteral("config2.xml"),
         corvane::test::DeepXml("Config", "<EP_SOLUTION>3</EP_SOLUTION>"), tooDeep, QString()},
        {"plug-in list is not XML", QString(), QStringLiteral("Plugin.xml"), garbage,
         QStringLiteral("The plug-in list"), QString()},
        {"plug-in list is missing", QString(), QStringLiteral("Plugin.xml"), QByteArray(),
         QStringLiteral("The plug-in list"), QString()},
    };
    for (const auto& c : cases) {
        QTemporaryDir dataDir;
        ProgramCopy program;
        if (!c.dataFile.isEmpty())
            WriteFile(dataDir.filePath(c.dataFile), c.content);
        if (!c.programFile.isEmpty() && c.content.isEmpty())
            QFile::remove(program.File(c.programFile));
        else if (!c.programFile.isEmpty())
            WriteFile(program.File(c.programFile), c.content);

        const int boxes = c.told.isEmpty() ? 2 : 3;
        ClientRun run(dataDir.path(), Script(WithBoxes({RegisterAnswer()}, boxes), kCloseAfterMs),
                      program.Executable());
        EXPECT_EQ(run.Run(), 0) << c.name << "\n" << run.Log().toStdString();
        EXPECT_TRUE(run.HasEvent(QStringLiteral("mainWindowShown"))) << c.name;
        EXPECT_TRUE(run.Log().contains(c.logged)) << c.name;
        if (!c.told.isEmpty()) {
            EXPECT_EQ(run.BoxesWith(c.told).size(), 1) << c.name;
        }
        if (!c.dataFile.isEmpty()) {
            EXPECT_TRUE(KeptSomewhere(dataDir.path(), c.content)) << c.name << ": the damaged file is gone";
        }
    }
}

// The accounts live in the System database: when it is found damaged at
// start, whether cut short or with a page of noise in its middle, it is kept
// aside, the operator is told in one box which file it was and where it went,
// and the client offers a fresh registration.
TEST_F(CorvaApplicationRunTest, ADamagedSystemDatabaseIsKeptAsideAndTheOperatorIsToldWhere)
{
    ClientRun first(DataDir(), Script(WithBoxes({RegisterAnswer()}), kCloseAfterMs));
    ASSERT_EQ(first.Run(), 0) << first.Log().toStdString();
    QFile registered(QDir(DataDir()).filePath(QStringLiteral("System")));
    ASSERT_TRUE(registered.open(QIODevice::ReadOnly));
    const QByteArray system = registered.readAll();

    const struct
    {
        const char* name;
        std::function<void(const QString&)> damage;
    } cases[] = {
        {"cut short", [&system](const QString& path) { WriteFile(path, system.left(system.size() / 3)); }},
        {"a page of noise in its middle",
         [](const QString& path) { ASSERT_TRUE(corvane::test::DamageMiddlePage(path)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dataDir;
        const QString path = dataDir.filePath(QStringLiteral("System"));
        WriteFile(path, system);
        c.damage(path);
        QFile damagedFile(path);
        ASSERT_TRUE(damagedFile.open(QIODevice::ReadOnly));
        const QByteArray damaged = damagedFile.readAll();

        ClientRun run(dataDir.path(), Script(WithBoxes({RegisterAnswer()}, 3), kCloseAfterMs));
        EXPECT_EQ(run.Run(), 0) << run.Log().toStdString();

        const QStringList kept = QDir(dataDir.path()).entryList({QStringLiteral("System.damaged-*")}, QDir::Files);
        ASSERT_EQ(kept.size(), 1) << run.Log().toStdString();
        EXPECT_TRUE(KeptSomewhere(dataDir.path(), damaged));
        const QStringList told = run.BoxesWith(QStringLiteral("The System database"));
        ASSERT_EQ(told.size(), 1) << "told once";
        EXPECT_TRUE(told[0].contains(QStringLiteral("the user accounts"))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QDir(dataDir.path()).filePath(kept[0]))) << told[0].toStdString();
        EXPECT_EQ(run.Dialogs(QStringLiteral("CUserRegisterWnd")).size(), 1u);
        EXPECT_TRUE(run.HasEvent(QStringLiteral("mainWindowShown")));
    }
}

// The keys of the accounts are in DESetup.xml: a damaged one is kept aside,
// the operator is told where before being asked for a new administrator,
// and putting the kept file back brings the accounts back.
TEST_F(CorvaApplicationRunTest, DamagedEncryptionSettingsAreToldAndTheKeptFileBringsTheAccountsBack)
{
    ClientRun first(DataDir(), Script(WithBoxes({RegisterAnswer()}), kCloseAfterMs));
    ASSERT_EQ(first.Run(), 0) << first.Log().toStdString();
    const QString settings = QDir(DataDir()).filePath(QStringLiteral("DESetup.xml"));
    QFile written(settings);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray whole = written.readAll();
    written.close();
    const QByteArray cut = whole.split('\n').mid(0, 3).join('\n') + '\n';
    WriteFile(settings, cut);

    // Another administrator: the one of the first start must come back.
    ClientRun damaged(DataDir(), Script(WithBoxes({RegisterAnswer(QStringLiteral("stand-in"))}, 3), kCloseAfterMs));
    EXPECT_EQ(damaged.Run(), 0) << damaged.Log().toStdString();
    const QStringList kept = QDir(DataDir()).entryList({QStringLiteral("DESetup.xml.damaged-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString keptAs = QDir(DataDir()).filePath(kept[0]);
    EXPECT_TRUE(KeptSomewhere(DataDir(), cut));
    const QStringList told = damaged.BoxesWith(QStringLiteral("The encryption settings DESetup.xml"));
    ASSERT_EQ(told.size(), 1) << "told once";
    EXPECT_TRUE(told[0].contains(keptAs)) << told[0].toStdString();
    // Told before the new administrator is asked for.
    const std::vector<QJsonObject> journal = damaged.Journal();
    const auto toldAt = std::find_if(journal.begin(), journal.end(), [](const QJsonObject& entry) {
        return entry.value(QStringLiteral("text")).toString().contains(QStringLiteral("DESetup.xml"));
    });
    const auto askedAt = std::find_if(journal.begin(), journal.end(), [](const QJsonObject& entry) {
        return entry.value(QStringLiteral("class")).toString() == QStringLiteral("CUserRegisterWnd");
    });
    EXPECT_LT(toldAt, askedAt);
    EXPECT_NE(askedAt, journal.end());

    WriteFile(settings, whole);
    ClientRun restored(DataDir(), Script(WithBoxes({LoginAnswer()}), kCloseAfterMs));
    EXPECT_EQ(restored.Run(), 0) << restored.Log().toStdString();
    EXPECT_EQ(restored.Dialogs(QStringLiteral("CUserLoginWnd")).size(), 1u);
    EXPECT_TRUE(restored.Dialogs(QStringLiteral("CUserRegisterWnd")).empty());
    EXPECT_TRUE(restored.HasEvent(QStringLiteral("mainWindowShown")));
}

// Runs the operation as the System menu of the client of that data directory
// runs it: there, under the encryption settings that client started with.
int RunAsClientOf(const QString& dataDir, Dataloom::CDBBaseOperation& operation)
{
    const QByteArray previousDir = qgetenv("CORVANE_DATA_DIR");
    qputenv("CORVANE_DATA_DIR", dataDir.toUtf8());
    Dataloom::CDataEncryptionConfigMgr settings;
    EXPECT_TRUE(settings.LoadConfig(QDir(dataDir).filePath(QStringLiteral("DESetup.xml"))));
    const Foundry::Encrypt::AESParams previousParams = Foundry::Encrypt::SetAESParams(settings.GetAESParams());
    const int result = operation.Exec();
    Foundry::Encrypt::SetAESParams(previousParams);
    qputenv("CORVANE_DATA_DIR", previousDir);
    return result;
}

int ExportAsClientOf(const QString& dataDir, const QString& archive)
{
    Dataloom::CDBExportOperation exporting(new corvane::CDBExportImpl);
    exporting.SetExportedFile(archive);
    return RunAsClientOf(dataDir, exporting);
}

int ImportAsClientOf(const QString& dataDir, const QString& archive)
{
    Dataloom::CDBImportOperation importing(new corvane::CDBImportImpl);
    importing.SetImportedFile(archive);
    return RunAsClientOf(dataDir, importing);
}

// The demo site as a client started on the data directory finds it.
std::unique_ptr<simsite::CSite> DemoSiteOf(const QString& dataDir)
{
    auto site = std::make_unique<simsite::CSite>();
    const QString demo = QFileInfo(ExecutablePath()).absolutePath() + QStringLiteral("/DemoSite.json");
    EXPECT_TRUE(simsite::CSiteFile::Load(*site, demo.toStdString(), dataDir.toStdString()));
    return site;
}

// A configuration exported in one data directory and imported in another,
// which has an administrator of its own: after a restart A's administrator
// logs in there with A's password, and the recorder added in A is added there.
TEST_F(CorvaApplicationRunTest, AConfigurationCarriedToAnotherDataDirectoryKeepsItsUsersAndDevices)
{
    const QString kRecorder = QStringLiteral("Warehouse Recorder");
    ClientRun first(DataDir(), Script(WithBoxes({RegisterAnswer()}), kCloseAfterMs));
    ASSERT_EQ(first.Run(), 0) << first.Log().toStdString();
    {
        std::unique_ptr<simsite::CSite> site = DemoSiteOf(DataDir());
        const std::optional<simsite::DeviceInfo> recorder = site->FindDeviceByGUIDOrName(kRecorder.toStdString());
        ASSERT_TRUE(recorder && !recorder->added);
        ASSERT_TRUE(site->SetDeviceAdded(recorder->family, recorder->id, true));
    }
    QTemporaryDir archiveDir;
    ASSERT_TRUE(archiveDir.isValid());
    const QString archive = archiveDir.filePath(QStringLiteral("config.zip"));
    ASSERT_EQ(ExportAsClientOf(DataDir(), archive), 0);

    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    ClientRun own(other.path(), Script(WithBoxes({RegisterAnswer(QStringLiteral("stand-in"))}), kCloseAfterMs));
    ASSERT_EQ(own.Run(), 0) << own.Log().toStdString();
    ASSERT_EQ(ImportAsClientOf(other.path(), archive), 0);

    ClientRun restarted(other.path(), Script(WithBoxes({LoginAnswer()}), kCloseAfterMs));
    ASSERT_EQ(restarted.Run(), 0) << restarted.Log().toStdString();
    EXPECT_EQ(restarted.Dialogs(QStringLiteral("CUserLoginWnd")).size(), 1u);
    EXPECT_TRUE(restarted.Dialogs(QStringLiteral("CUserRegisterWnd")).empty()) << restarted.Log().toStdString();
    EXPECT_TRUE(restarted.HasEvent(QStringLiteral("mainWindowShown")));
    EXPECT_FALSE(restarted.Log().contains(QStringLiteral("AESBase64Decode error"))) << restarted.Log().toStdString();
    const std::optional<simsite::DeviceInfo> recorder =
        DemoSiteOf(other.path())->FindDeviceByGUIDOrName(kRecorder.toStdString());
    ASSERT_TRUE(recorder);
    EXPECT_TRUE(recorder->added);
}

// A's databases beside this client's own encryption settings, as an archive
// of A put together by hand with C's DESetup.xml holds them, are refused at
// the import: nothing is handed over, and after a restart C's administrator
// logs in as before.
TEST_F(CorvaApplicationRunTest, AnotherClientsDatabasesBesideThisClientsOwnSettingsAreRefused)
{
    ClientRun first(DataDir(), Script(WithBoxes({RegisterAnswer()}), kCloseAfterMs));
    ASSERT_EQ(first.Run(), 0) << first.Log().toStdString();
    QTemporaryDir archiveDir;
    ASSERT_TRUE(archiveDir.isValid());
    const QString exported = archiveDir.filePath(QStringLiteral("a.zip"));
    ASSERT_EQ(ExportAsClientOf(DataDir(), exported), 0);

    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString kOwnUser = QStringLiteral("stand-in");
    ClientRun own(other.path(), Script(WithBoxes({RegisterAnswer(kOwnUser)}), kCloseAfterMs));
    ASSERT_EQ(own.Run(), 0) << own.Log().toStdString();
    QFile ownSettings(QDir(other.path()).filePath(QStringLiteral("DESetup.xml")));
    ASSERT_TRUE(ownSettings.open(QIODevice::ReadOnly));
    const QString archive = archiveDir.filePath(QStringLiteral("mixed.zip"));
    ASSERT_TRUE(corvane::test::RewriteZipArchive(
        exported, archive, {{"DESetup.xml", ownSettings.readAll()}, {"DESetup.check", std::nullopt}}));
    EXPECT_NE(ImportAsClientOf(other.path(), archive), 0);
    EXPECT_EQ(
        QDir(QDir(other.path()).filePath(QStringLiteral("maintain"))).entryList({"System", "Entity", "Setup.xml"}),
        QStringList());

    ClientRun restarted(other.path(), Script(WithBoxes({LoginAnswer(kOwnUser)}), kCloseAfterMs));
    ASSERT_EQ(restarted.Run(), 0) << restarted.Log().toStdString();
    EXPECT_EQ(restarted.Dialogs(QStringLiteral("CUserLoginWnd")).size(), 1u);
    EXPECT_TRUE(restarted.Dialogs(QStringLiteral("CUserRegisterWnd")).empty()) << restarted.Log().toStdString();
    EXPECT_TRUE(restarted.HasEvent(QStringLiteral("mainWindowShown")));
}

}  // namespace corva_application_run_test
