#include "Dataloom/DBCheckImplHelper.h"

#include <QCoreApplication>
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
    if (QFileInfo::exists(current) && !QFileInfo(current).isFile()) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Database %s is no file.", qUtf8Printable(current));
        message = CheckHelperTr(
                      "The database %1 cannot be opened:\n%2\nis not a file. Move it out of the data "
                      "folder, then start the client again: a new database is made in its place.")
                      .arg(dbName, current);
        return false;
    }
    return true;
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

}  // namespace Dataloom
