#include "FuzzSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>

#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <log4cxx/logger.h>

#include "CorvaGUIToolkit/TextConvert.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace corvane_fuzz {

namespace {

const QString kScratchPrefix = QStringLiteral("corvane-fuzz-");
QString g_strScratch;

QString ScratchBase()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

// A process that crashed on an input, as reproducers make them do, left its
// folder behind: the folders of processes that are gone are removed.
void RemoveStaleScratch()
{
    const QDir base(ScratchBase());
    for (const QString& name : base.entryList({kScratchPrefix + QLatin1Char('*')}, QDir::Dirs)) {
        bool ok = false;
        const pid_t pid = pid_t(name.mid(kScratchPrefix.size()).toLongLong(&ok));
        if (ok && pid > 0 && kill(pid, 0) != 0 && errno == ESRCH)
            QDir(base.filePath(name)).removeRecursively();
    }
}

void RemoveScratch()
{
    QDir(g_strScratch).removeRecursively();
}

// Before anything reads it: the folder must be there when a reader asks.
void MakeScratch()
{
    RemoveStaleScratch();
    g_strScratch = ScratchBase() + QLatin1Char('/') + kScratchPrefix + QString::number(getpid());
    if (!QDir().mkpath(g_strScratch)) {
        std::fprintf(stderr, "No scratch folder %s\n", qUtf8Printable(g_strScratch));
        std::exit(1);
    }
    std::atexit(&RemoveScratch);
    qputenv("CORVANE_DATA_DIR", QFile::encodeName(g_strScratch));
}

// The readers log every refused input; at fuzzing speed that is the run's
// whole cost. The console logging of early start-up is taken first, so that
// nothing turns it back on later.
void SilenceLog()
{
    Foundry::details::CLog::Instance();
    if (qEnvironmentVariableIsEmpty("CORVANE_FUZZ_LOG"))
        log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getOff());
}

}  // namespace

QString ScratchDir()
{
    return g_strScratch;
}

QString PutFile(const QString& name, const QByteArray& bytes)
{
    const QString path = ScratchDir() + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write '%s': %s\n", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        std::exit(1);
    }
    return path;
}

QString PutInput(const QString& name, const uint8_t* data, std::size_t size)
{
    QDir scratch(ScratchDir());
    scratch.removeRecursively();
    scratch.mkpath(QStringLiteral("."));
    return PutFile(name, QByteArray(reinterpret_cast<const char*>(data), int(size)));
}

simsite::CSite& SiteFor(int login, const simsite::DeviceInfo& device)
{
    static std::set<int> logins;
    simsite::CSite& site = *simsite::CSite::Instance();
    if (logins.insert(login).second && !site.AddDevice(login, device))
        Fail(QStringLiteral("the site took no device %1").arg(QString::fromStdString(device.guid)));
    site.ClearJournal();
    return site;
}

void Fail(const QString& what)
{
    std::fprintf(stderr, "Fuzz check failed: %s\n", qUtf8Printable(what));
    std::fflush(stderr);
    __builtin_trap();
}

}  // namespace corvane_fuzz

// Run once before the first input, by libFuzzer and by the replay alike.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv)
{
    // The application takes no option from the fuzzer's command line.
    static int appArgc = 1;
    static char* appArgv[] = {(*argv)[0], nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    corvane_fuzz::MakeScratch();
    static QApplication app(appArgc, appArgv);
    CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    corvane_fuzz::SilenceLog();
    return 0;
}
