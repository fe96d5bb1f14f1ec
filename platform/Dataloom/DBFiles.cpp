#include "Dataloom/DBFiles.h"

#include <cstdio>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>

#include "Dataloom/DataloomLog.h"
#include "Rowkeep/FileCheck.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "libFoundry/SaveFile.h"

namespace Dataloom::DBFiles {

namespace {

// What SQLite keeps beside a database; each belongs to the database of its
// name, so it travels with it, or it would be played back into another file.
const char* const kDBFilesCompanions[] = {"-journal", "-wal", "-shm"};

constexpr qint64 kDBFilesChunk = 1 << 20;

// base, or base numbered on when a file of that name is there already.
QString DBFilesFreeName(const QString& base)
{
    QString name = base;
    for (int number = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++number)
        name = base + QLatin1Char('-') + QString::number(number);
    return name;
}

// Renames from + suffix to to + suffix for each companion there is; undoes
// them all when one fails. How many were moved, or -1 on failure.
int DBFilesMoveCompanions(const QString& from, const QString& to)
{
    QStringList moved;
    for (const char* suffix : kDBFilesCompanions) {
        const QString companion = from + QLatin1String(suffix);
        if (!QFileInfo::exists(companion))
            continue;
        if (!QFile::rename(companion, to + QLatin1String(suffix))) {
            FOUNDRY_LOG_ERROR(kDataloomLogger, "%s could not be moved with its database to %s.",
                              qUtf8Printable(companion), qUtf8Printable(to));
            for (const QString& done : moved)
                QFile::rename(to + done, from + done);
            return -1;
        }
        moved.append(QLatin1String(suffix));
    }
    return moved.size();
}

bool DBFilesCopyContent(QFile& from, QSaveFile& to)
{
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(kDBFilesChunk);
        if (chunk.isEmpty() && from.error() != QFileDevice::NoError)
            return false;
        if (to.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

}  // namespace

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar());
}

DatabaseLook LookAtDatabase(const QString& path, QString* cause)
{
    const Rowkeep::FileCheck found = Rowkeep::CheckFile(path.toStdString());
    if (cause != nullptr)
        *cause = QString::fromStdString(found.fault);
    switch (found.state) {
        case Rowkeep::FileFound::Sound:
            return DatabaseLook::Sound;
        case Rowkeep::FileFound::Held:
            FOUNDRY_LOG_ERROR(kDataloomLogger, "%s is held by another program: %s", qUtf8Printable(path),
                              found.fault.c_str());
            return DatabaseLook::Held;
        case Rowkeep::FileFound::Unreadable:
            FOUNDRY_LOG_ERROR(kDataloomLogger, "%s could not be read, which says nothing of what it holds: %s",
                              qUtf8Printable(path), found.fault.c_str());
            return DatabaseLook::Unreadable;
        default:
            FOUNDRY_LOG_ERROR(kDataloomLogger, "%s is no sound database: %s", qUtf8Printable(path),
                              found.fault.c_str());
            return DatabaseLook::Unsound;
    }
}

bool IsSoundDatabase(const QString& path)
{
    return LookAtDatabase(path) == DatabaseLook::Sound;
}

bool IsSoundPicture(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || info.size() > kMaxPictureBytes || !file.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s is no picture file of at most %lld bytes.", qUtf8Printable(path),
                          kMaxPictureBytes);
        return false;
    }
    const QByteArray bytes = file.read(kMaxPictureBytes);
    // The signature is looked at before any reader: a reader asked whether
    // it can read may decode a good part of the picture to tell.
    if (!Foundry::OutsidePicture::IsNameOf(info.suffix().toLatin1(), Foundry::OutsidePicture::FormatOf(bytes))) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s is no %s picture.", qUtf8Printable(path), qUtf8Printable(info.suffix()));
        return false;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (Foundry::OutsidePicture::OverTheCap(reader, buffer, kDataloomLogger))
        return false;
    if (!reader.read().isNull())
        return true;
    FOUNDRY_LOG_ERROR(kDataloomLogger, "%s does not decode as a %s picture: %s", qUtf8Printable(path),
                      qUtf8Printable(info.suffix()), qUtf8Printable(reader.errorString()));
    return false;
}

QString AsideName(const QString& path, const QString& tag)
{
    return DBFilesFreeName(path + QLatin1Char('.') + tag + QLatin1Char('-') +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
}

QString KeepAside(const QString& path, const QString& tag)
{
    const QString kept = AsideName(path, tag);
    const bool hasMain = QFileInfo::exists(path);
    if (hasMain && !QFile::rename(path, kept)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s could not be kept aside as %s; it stays.", qUtf8Printable(path),
                          qUtf8Printable(kept));
        return QString();
    }
    const int companions = DBFilesMoveCompanions(path, kept);
    if (companions < 0) {
        if (hasMain)
            QFile::rename(kept, path);
        return QString();
    }
    if (!hasMain && companions == 0)
        return QString();
    FOUNDRY_LOG_INFO(kDataloomLogger, "%s was kept aside as %s.", qUtf8Printable(path), qUtf8Printable(kept));
    return kept;
}

bool Move(const QString& from, const QString& to)
{
    if (DBFilesMoveCompanions(from, to) >= 0) {
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            return true;
        DBFilesMoveCompanions(to, from);
    }
    FOUNDRY_LOG_ERROR(kDataloomLogger, "%s could not be moved to %s; it stays there.", qUtf8Printable(from),
                      qUtf8Printable(to));
    return false;
}

bool CopyWhole(const QString& source, const QString& target, QString& reason)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        reason = from.errorString();
        return false;
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        reason = QStringLiteral("the folder of %1 cannot be made").arg(target);
        return false;
    }
    // Not committed, the temporary file goes with the object. Owner only:
    // the databases and profiles hold password digests and keys.
    QSaveFile to(target);
    if (to.open(QIODevice::WriteOnly) && to.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        DBFilesCopyContent(from, to) && Foundry::CommitWhole(to))
        return true;
    reason = from.error() != QFileDevice::NoError ? from.errorString() : to.errorString();
    return false;
}

void RemoveTemporary(const QString& path)
{
    QFile::remove(path);
    for (const char* suffix : kDBFilesCompanions)
        QFile::remove(path + QLatin1String(suffix));
}

}  // namespace Dataloom::DBFiles
