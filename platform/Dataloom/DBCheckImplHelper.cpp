#include "Dataloom/DBCheckImplHelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/DBFiles.h"
#include "Dataloom/DataloomLog.h"
#include "libFoundry/Log.h"

namespace Dataloom {

namespace {

QString CheckHelperTr(const char* text)
{
    return QCoreApplication::translate("CDBCheckImplHelper", text);
}

}  // namespace

bool CDBCheckImplHelper::CheckSingleDBExisted(QString& message, const std::string& name)
{
    const QString dbName = QString::fromStdString(name);
    if (!DBFiles::IsPlainName(dbName)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "No database is checked under the name '%s'.", name.c_str());
        message = CheckHelperTr("The database %1 is not known.").arg(dbName);
        return false;
    }
    const QString current = CorvaGUIToolkit::GetTargetPathFile(dbName);
    const QString handedOver = CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("maintain/") + dbName);
    if (QFileInfo::exists(current) && !QFileInfo(current).isFile()) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Database %s is no file.", qUtf8Printable(current));
        message = CheckHelperTr(
                      "The database %1 cannot be opened:\n%2\nis not a file. Move it out of the data "
                      "folder, then start the client again: a new database is made in its place.")
                      .arg(dbName, current);
        return false;
    }
    return !QFileInfo(handedOver).isFile() || TakeIntoUse(message, dbName, handedOver, current);
}

QString CDBCheckImplHelper::HeldMessage(const QString& name, const QString& path)
{
    return CheckHelperTr(
               "The database %1 cannot be opened: another program holds its file\n%2\n\nClose that program, or "
               "wait until it is done with the file, then start the client again.")
        .arg(name, path);
}

QString CDBCheckImplHelper::UnreadableMessage(const QString& name, const QString& path, const QString& cause)
{
    return CheckHelperTr(
               "The database %1 cannot be opened: its file\n%2\ncould not be read (%3). It is left as it is.\n\n"
               "Check the disk, and that the client may read the file and the files beside it, then start the "
               "client again.")
        .arg(name, path, cause);
}

// The handed-over tables replace theirs in a copy of the current database,
// whose layout is this version's; without a sound current database the
// handed-over file itself is the new one. The copy replaces the current file only once whole.
// A current one another program holds, or that could not be read, may well
// be sound: both stay.
bool CDBCheckImplHelper::TakeIntoUse(QString& message, const QString& name, const QString& handedOver,
                                     const QString& current) const
{
    const bool hasCurrent = QFileInfo::exists(current);
    QString cause;
    const DBFiles::DatabaseLook look =
        hasCurrent ? DBFiles::LookAtDatabase(current, &cause) : DBFiles::DatabaseLook::Unsound;
    if (look == DBFiles::DatabaseLook::Held) {
        message = HeldMessage(name, current);
        return false;
    }
    if (look == DBFiles::DatabaseLook::Unreadable) {
        message = UnreadableMessage(name, current, cause);
        return false;
    }
    const bool merge = look == DBFiles::DatabaseLook::Sound;
    const QString converted = DBFiles::UnusedName(current + QStringLiteral(".converting"));
    QString reason;
    if (!DBFiles::CopyWhole(merge ? current : handedOver, converted, reason) ||
        (merge && !DBUpdate(reason, handedOver.toStdString(), converted.toStdString())) ||
        !DBFiles::IsSoundDatabase(converted)) {
        DBFiles::RemoveTemporary(converted);
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Database %s was not taken into use from %s: %s", qUtf8Printable(name),
                          qUtf8Printable(handedOver), qUtf8Printable(reason));
        message = reason.isEmpty() ? CheckHelperTr("The database %1 cannot be converted.").arg(name) : reason;
        return false;
    }
    QString kept;
    if (hasCurrent &&
        (kept = DBFiles::KeepAside(current, merge ? QStringLiteral("replaced") : QStringLiteral("damaged")))
            .isEmpty()) {
        DBFiles::RemoveTemporary(converted);
        message = CheckHelperTr("The database %1 cannot be replaced.").arg(name);
        return false;
    }
    if (!QFile::rename(converted, current)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "The converted %s could not be renamed to %s.", qUtf8Printable(converted),
                          qUtf8Printable(current));
        DBFiles::RemoveTemporary(converted);
        if (!kept.isEmpty())
            DBFiles::PutBack(kept, current);
        message = CheckHelperTr("The database %1 cannot be replaced.").arg(name);
        return false;
    }
    // Done with: taken again at the next start, it would replace what the
    // client has written since.
    if (!QFile::remove(handedOver))
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s was taken into use but could not be removed.",
                          qUtf8Printable(handedOver));
    FOUNDRY_LOG_INFO(kDataloomLogger, "Database %s was taken into use from %s.", qUtf8Printable(current),
                     qUtf8Printable(handedOver));
    return true;
}

}  // namespace Dataloom
