#include "Dataloom/DBImportImplHelper.h"

#include <QObject>
#include <QString>

#include "libFoundry/Log.h"

namespace Dataloom {

bool CDBImportImplHelper::ImportSingleDB2x(QString& message, const QString& source, const std::string& dbName)
{
    message = QObject::tr("Failed to import database, the import of earlier-version databases is not available.");
    FOUNDRY_LOG_ERROR("Dataloom",
                      "Database %s not imported from %s: the import of earlier-version databases is not available.",
                      dbName.c_str(), source.toUtf8().constData());
    return false;
}

}  // namespace Dataloom
