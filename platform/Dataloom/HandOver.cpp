#include "Dataloom/HandOver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/DataloomLog.h"
#include "libFoundry/Log.h"

namespace Dataloom::HandOver {

namespace {

std::mutex g_hookMutex;
StepHook g_hook;

QString MaintainFile(const char* name)
{
    return CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("maintain/") + QLatin1String(name));
}

QString SupersededFolder()
{
    return MaintainFile("handover.superseded");
}

void SyncPath(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void RemoveFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir() && !QDir(folder).removeRecursively())
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s cannot be removed whole.", qUtf8Printable(folder));
}

}  // namespace

QString Folder()
{
    return MaintainFile("handover");
}

QString GatheringFolder()
{
    return MaintainFile("handover.gathering");
}

QString CheckingFolder()
{
    return MaintainFile("handover.checking");
}

QString Path(const QString& name)
{
    return Folder() + QLatin1Char('/') + name;
}

QString GatheringPath(const QString& name)
{
    return GatheringFolder() + QLatin1Char('/') + name;
}

void Settle()
{
    RemoveFolder(GatheringFolder());
    RemoveFolder(CheckingFolder());
    const QString superseded = SupersededFolder();
    if (!QFileInfo(superseded).isDir())
        return;
    if (IsPending())
        RemoveFolder(superseded);
    else
        Rename(superseded, Folder());
}

bool BeginGathering()
{
    Settle();
    if (QDir().mkpath(GatheringFolder()))
        return true;
    FOUNDRY_LOG_ERROR(kDataloomLogger, "The folder %s cannot be made.", qUtf8Printable(GatheringFolder()));
    return false;
}

bool HasGathered()
{
    QDirIterator files(GatheringFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return files.hasNext();
}

void DropGathering()
{
    RemoveFolder(GatheringFolder());
}

bool CommitGathering()
{
    SyncFolder(GatheringFolder());
    const bool replacing = IsPending();
    Step(QStringLiteral("supersede"));
    if (replacing && !Rename(Folder(), SupersededFolder())) {
        DropGathering();
        return false;
    }
    Step(QStringLiteral("commit"));
    if (!Rename(GatheringFolder(), Folder())) {
        if (replacing)
            Rename(SupersededFolder(), Folder());
        DropGathering();
        return false;
    }
    SyncPath(QFileInfo(Folder()).absolutePath());
    RemoveFolder(SupersededFolder());
    FOUNDRY_LOG_INFO(kDataloomLogger, "A hand-over for the next start was made in %s.", qUtf8Printable(Folder()));
    return true;
}

bool IsPending()
{
    return QFileInfo(Folder()).isDir();
}

QString RenameDated(const QString& folder, const QString& base)
{
    const QString dated =
        base + QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = dated;
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = dated + QLatin1Char('-') + QString::number(number);
    if (!Rename(folder, name))
        return QString();
    SyncPath(QFileInfo(name).absolutePath());
    return name;
}

void SyncFolder(const QString& folder)
{
    QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        SyncPath(entries.next());
    SyncPath(folder);
}

bool Rename(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    FOUNDRY_LOG_ERROR(kDataloomLogger, "%s cannot be renamed to %s: %s", qUtf8Printable(from), qUtf8Printable(to),
                      std::strerror(errno));
    return false;
}

void SetStepHook(StepHook hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hook = std::move(hook);
}

void Step(const QString& step)
{
    StepHook hook;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        hook(step);
}

}  // namespace Dataloom::HandOver
