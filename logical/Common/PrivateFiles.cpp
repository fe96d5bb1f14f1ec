#include "logical/Common/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane::PrivateFiles {

namespace {

using corvane::loggers::kLogical;

constexpr mode_t kOthersAccess = S_IRWXG | S_IRWXO;

void CreateEmpty(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) {
        FOUNDRY_LOG_ERROR(kLogical, "%s cannot be made for its owner alone: %s", qUtf8Printable(path),
                          std::strerror(errno));
        return;
    }
    ::close(file);
}

// The entry itself: a symbolic link is not followed.
bool Examine(const QString& path, struct stat& status)
{
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

bool IsOwn(const struct stat& status)
{
    return status.st_uid == ::geteuid();
}

// Whether the entry was open to other local users and has been closed to
// them. A symbolic link is neither followed nor changed, and what another
// user owns is left to that user, logged.
bool TakeAwayOthersAccess(const QString& path, const struct stat& status)
{
    if (S_ISLNK(status.st_mode) || !(status.st_mode & kOthersAccess))
        return false;
    if (!IsOwn(status)) {
        FOUNDRY_LOG_WARN(kLogical, "%s is open to other users but belongs to another user; it is left as it is.",
                         qUtf8Printable(path));
        return false;
    }
    // A program the owner could run keeps its run bit.
    const mode_t mode = S_ISDIR(status.st_mode) ? S_IRWXU : S_IRUSR | S_IWUSR | (status.st_mode & S_IXUSR);
    if (::fchmodat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_SYMLINK_NOFOLLOW) != 0) {
        FOUNDRY_LOG_ERROR(kLogical, "%s cannot be made private to its owner: %s", qUtf8Printable(path),
                          std::strerror(errno));
        return false;
    }
    return true;
}

bool TakeAwayOthersAccess(const QString& path)
{
    struct stat status {};
    return Examine(path, status) && TakeAwayOthersAccess(path, status);
}

void CloseLogged(const QString& path, const struct stat& status)
{
    if (TakeAwayOthersAccess(path, status))
        FOUNDRY_LOG_WARN(kLogical, "%s was open to other users; it is now private to its owner.",
                         qUtf8Printable(path));
}

}  // namespace

bool MakeFolder(const QString& path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
        return true;
    FOUNDRY_LOG_ERROR(kLogical, "The folder %s cannot be made anew: %s", qUtf8Printable(path), std::strerror(errno));
    return false;
}

void PrepareDatabase(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        CreateEmpty(path);
        return;
    }
    if (TakeAwayOthersAccess(path))
        FOUNDRY_LOG_WARN(kLogical, "Database %s was readable by other users; it is now private to its owner.",
                         qUtf8Printable(path));
    TakeAwayOthersAccess(path + QStringLiteral("-journal"));
}

void CloseToOthers(const QString& path)
{
    struct stat status {};
    if (Examine(path, status))
        CloseLogged(path, status);
}

// A folder is closed before its entries are looked at, so nobody else can
// put anything into it meanwhile.
void CloseTreeToOthers(const QString& root)
{
    QStringList folders{QDir(root).canonicalPath()};
    if (folders.first().isEmpty())
        return;
    while (!folders.isEmpty()) {
        const QDir folder(folders.takeLast());
        for (const QString& name :
             folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString path = folder.filePath(name);
            struct stat status {};
            if (!Examine(path, status))
                continue;
            CloseLogged(path, status);
            if (S_ISDIR(status.st_mode) && IsOwn(status))
                folders << path;
        }
    }
}

}  // namespace corvane::PrivateFiles
