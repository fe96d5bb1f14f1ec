#include "logical/Common/PrivateFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane::PrivateFiles {

namespace {

using corvane::loggers::kLogical;

constexpr mode_t kOthersAccess = S_IRWXG | S_IRWXO;
// The log names this many paths of a kind; the rest are counted.
constexpr int kNamedPaths = 5;
constexpr char kClosedMark[] = ".ClosedToOthers";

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

bool IsOpen(const struct stat& status)
{
    return !S_ISLNK(status.st_mode) && (status.st_mode & kOthersAccess);
}

// A program the owner could run keeps its run bit.
mode_t PrivateMode(const struct stat& status)
{
    return S_ISDIR(status.st_mode) ? S_IRWXU : S_IRUSR | S_IWUSR | (status.st_mode & S_IXUSR);
}

// The path with what the last call's errno says of it.
QString WithReason(const QString& path)
{
    return path + QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

// What closing paths found, told in a few lines however many they were:
// how many of each kind, and the first few by name.
class CTally
{
public:
    enum Kind
    {
        Closed,
        Foreign,
        Failed,
        Kinds
    };

    void Add(Kind kind, const QString& path)
    {
        if (m_kinds[kind].named.size() < kNamedPaths)
            m_kinds[kind].named << path;
        ++m_kinds[kind].count;
    }

    bool Any(Kind kind) const { return m_kinds[kind].count > 0; }

    // The paths closed are left out by a caller that tells them its own way.
    void Tell(bool withClosed = true) const
    {
        if (withClosed && m_kinds[Closed].count > 0)
            FOUNDRY_LOG_WARN(kLogical, "%s",
                             qUtf8Printable(Told(Closed, "was open to other users; it is now private to its owner.",
                                                 "were open to other users; they are now private to their owner")));
        if (m_kinds[Foreign].count > 0)
            FOUNDRY_LOG_WARN(
                kLogical, "%s",
                qUtf8Printable(Told(Foreign, "is open to other users but belongs to another user; it is left as it is.",
                                    "are open to other users but belong to other users; they are left as they are")));
        if (m_kinds[Failed].count > 0)
            FOUNDRY_LOG_ERROR(kLogical, "%s",
                              qUtf8Printable(Told(Failed, "cannot be made private to its owner.",
                                                  "cannot be made private to their owner")));
    }

private:
    struct Paths
    {
        long long count = 0;
        QStringList named;
    };

    QString Told(Kind kind, const char* one, const char* many) const
    {
        const Paths& paths = m_kinds[kind];
        if (paths.count == 1)
            return paths.named.first() + QLatin1Char(' ') + QLatin1String(one);
        QString text = QStringLiteral("%1 files and folders %2: %3")
                           .arg(paths.count)
                           .arg(QLatin1String(many), paths.named.join(QStringLiteral(", ")));
        if (paths.count > paths.named.size())
            text += QStringLiteral(" and %1 more").arg(paths.count - paths.named.size());
        return text + QLatin1Char('.');
    }

    Paths m_kinds[Kinds];
};

// The entry name in folder, whose status was just read: what is open to
// other users is closed to them, a symbolic link neither followed nor
// changed, and what another user owns is left to that user. An entry gone
// meanwhile is no matter.
void TakeAwayOthersAccess(int folder, const char* name, const QString& path, const struct stat& status, CTally& tally)
{
    if (!IsOpen(status))
        return;
    if (!IsOwn(status)) {
        tally.Add(CTally::Foreign, path);
        return;
    }
    if (::fchmodat(folder, name, PrivateMode(status), AT_SYMLINK_NOFOLLOW) == 0)
        tally.Add(CTally::Closed, path);
    else if (errno != ENOENT)
        tally.Add(CTally::Failed, WithReason(path));
}

// The path itself, a symbolic link not followed; a missing one is no matter.
void CloseOne(const QString& path, CTally& tally)
{
    struct stat status = {};
    if (Examine(path, status))
        TakeAwayOthersAccess(AT_FDCWD, QFile::encodeName(path).constData(), path, status, tally);
}

// A folder opened as itself: a symbolic link put in its place meanwhile is
// not entered, nor is any other entry than the one just examined.
int OpenFolder(int parent, const char* name, const struct stat& examined)
{
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status = {};
    if (folder >= 0 &&
        (::fstat(folder, &status) != 0 || status.st_dev != examined.st_dev || status.st_ino != examined.st_ino)) {
        ::close(folder);
        return -1;
    }
    return folder;
}

// The entries of the open folder at path, and with descend the folders
// below it. Each folder is closed before its entries are looked at, so
// nobody else can put anything into it meanwhile; entries coming or going
// during the walk are no matter, as what the client makes is private.
void CloseEntries(int folder, const QString& path, bool descend, CTally& tally)
{
    const int listing = ::dup(folder);
    DIR* entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (entries == nullptr) {
        if (listing >= 0)
            ::close(listing);
        tally.Add(CTally::Failed, WithReason(path));
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat status = {};
        if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString entryPath = path + QLatin1Char('/') + QFile::decodeName(name);
        TakeAwayOthersAccess(folder, name, entryPath, status, tally);
        if (!descend || !S_ISDIR(status.st_mode) || !IsOwn(status))
            continue;
        // A folder that cannot be entered is closed to others by now, and
        // so is whatever it holds.
        const int below = OpenFolder(folder, name, status);
        if (below < 0)
            continue;
        CloseEntries(below, entryPath, true, tally);
        ::close(below);
    }
    ::closedir(entries);
}

// Answers whether nothing failed; what was found is told.
bool CloseBelow(const QString& root, bool descend)
{
    const QString canonical = QDir(root).canonicalPath();
    if (canonical.isEmpty())
        return false;
    CTally tally;
    const int folder = ::open(QFile::encodeName(canonical).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        tally.Add(CTally::Failed, WithReason(canonical));
    } else {
        CloseEntries(folder, canonical, descend, tally);
        ::close(folder);
    }
    tally.Tell();
    return !tally.Any(CTally::Failed);
}

// A folder at the mark's place would refuse the mark, and so have every
// start walk the tree again: it is moved aside, kept with what it holds.
bool ClearMarkPlace(const QString& mark)
{
    struct stat status = {};
    if (!Examine(mark, status) || !S_ISDIR(status.st_mode))
        return true;
    const QByteArray from = QFile::encodeName(mark);
    const std::string to = Foundry::FileUtil::DamagedName(from.toStdString());
    if (::rename(from.constData(), to.c_str()) != 0) {
        FOUNDRY_LOG_ERROR(kLogical,
                          "%s is a folder, not the mark of a walk, and cannot be moved aside, so the next start "
                          "looks for open files again: %s",
                          qUtf8Printable(mark), std::strerror(errno));
        return false;
    }
    FOUNDRY_LOG_WARN(kLogical, "%s was a folder, not the mark of a walk; it was moved to %s.", qUtf8Printable(mark),
                     qUtf8Printable(QFile::decodeName(to.c_str())));
    return true;
}

// Written beside and put in place whole: a mark is there only once the
// walk ended, and a link at its place is replaced, never followed.
void MarkTreeClosed(const QString& root)
{
    const QString mark = QDir(root).filePath(QLatin1String(kClosedMark));
    if (!ClearMarkPlace(mark))
        return;
    QTemporaryFile written(mark + QStringLiteral(".XXXXXX"));
    if (!written.open() ||
        written.write("What earlier clients left open to other users below this folder is closed to them.\n") <= 0 ||
        !written.flush() || ::fsync(written.handle()) != 0 ||
        ::rename(QFile::encodeName(written.fileName()).constData(), QFile::encodeName(mark).constData()) != 0) {
        FOUNDRY_LOG_ERROR(kLogical, "%s cannot be written, so the next start looks for open files again: %s",
                          qUtf8Printable(mark), std::strerror(errno));
        return;
    }
    written.setAutoRemove(false);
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
    CTally database;
    CloseOne(path, database);
    database.Tell(false);
    if (database.Any(CTally::Closed))
        FOUNDRY_LOG_WARN(kLogical, "Database %s was readable by other users; it is now private to its owner.",
                         qUtf8Printable(path));
    CTally journal;
    CloseOne(path + QStringLiteral("-journal"), journal);
    journal.Tell(false);
}

void CloseToOthers(const QString& path)
{
    CTally tally;
    CloseOne(path, tally);
    tally.Tell();
}

void CloseEntriesToOthers(const QString& root)
{
    CloseBelow(root, false);
}

bool CloseTreeToOthers(const QString& root)
{
    if (!CloseBelow(root, true))
        return false;
    MarkTreeClosed(root);
    return true;
}

bool IsTreeClosed(const QString& root)
{
    struct stat status = {};
    return Examine(QDir(root).filePath(QLatin1String(kClosedMark)), status) && S_ISREG(status.st_mode) &&
           IsOwn(status) && !IsOpen(status);
}

}  // namespace corvane::PrivateFiles
