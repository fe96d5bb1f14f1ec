#include "logical/Common/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QString>

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane::PrivateFiles {

namespace {

using corvane::loggers::kLogical;

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthersAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther | QFileDevice::ExeOther;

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

// Whether the file or folder was open to other local users and has been
// closed to them.
bool TakeAwayOthersAccess(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !(QFile::permissions(path) & kOthersAccess))
        return false;
    if (!QFile::setPermissions(path, info.isDir() ? kOwnerOnly | QFileDevice::ExeOwner : kOwnerOnly)) {
        FOUNDRY_LOG_ERROR(kLogical, "%s cannot be made private to its owner.", qUtf8Printable(path));
        return false;
    }
    return true;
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
    if (TakeAwayOthersAccess(path))
        FOUNDRY_LOG_WARN(kLogical, "%s was open to other users; it is now private to its owner.",
                         qUtf8Printable(path));
}

}  // namespace corvane::PrivateFiles
