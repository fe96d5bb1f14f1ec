#include "Dataloom/DBImportImplHelper.h"

#include <QObject>
#include <QString>

#include "Dataloom/DBFiles.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/HandOver.h"
#include "libFoundry/Log.h"

namespace Dataloom {

bool CDBImportImplHelper::ImportSingleDB2x(QString& message, const QString& source, const std::string& dbName)
{
    const QString name = QString::fromStdString(dbName);
    if (!DBFiles::IsPlainName(name) || !DBFiles::IsSoundDatabase(source)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Database %s not imported from %s: no valid database.", dbName.c_str(),
                          qUtf8Printable(source));
        message = QObject::tr("Failed to import database, no valid databasees.");
        return false;
    }
    const QString target = HandOver::GatheringPath(name);
    QString reason;
    if (!DBFiles::CopyWhole(source, target, reason)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Database %s not imported from %s: %s", dbName.c_str(),
                          qUtf8Printable(source), qUtf8Printable(reason));
        message = QObject::tr("Failed to replace database, unable to copy database.");
        return false;
    }
    FOUNDRY_LOG_INFO(kDataloomLogger, "Database %s was gathered from %s for the next start.", dbName.c_str(),
                     qUtf8Printable(source));
    return true;
}

}  // namespace Dataloom
