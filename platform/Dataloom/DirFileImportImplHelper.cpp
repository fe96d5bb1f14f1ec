#include "Dataloom/DirFileImportImplHelper.h"

#include <QFileInfo>
#include <QObject>
#include <QString>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/DBFiles.h"
#include "Dataloom/DataloomLog.h"
#include "libFoundry/Log.h"

namespace Dataloom {

namespace {

// Folders whose files the running client writes: what is imported for them
// waits in "maintain" until the next start takes it over.
bool DirFileIsHandedOver(const QString& folderName)
{
    return folderName == QLatin1String("WidgetLayout");
}

}  // namespace

bool CDirFileImportImplHelper::ImportDirFile2x(QString& message, const QString& source, const QString& folderName)
{
    const QString fileName = QFileInfo(source).fileName();
    if (!DBFiles::IsPlainName(folderName) || !DBFiles::IsPlainName(fileName)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s not imported into the folder '%s'.", qUtf8Printable(source),
                          qUtf8Printable(folderName));
        message = QObject::tr("Failed to import database, no valid databasees.");
        return false;
    }
    const QString folder = DirFileIsHandedOver(folderName) ? QStringLiteral("maintain/") + folderName : folderName;
    const QString target = CorvaGUIToolkit::GetTargetPathFile(folder + QLatin1Char('/') + fileName);
    QString reason;
    if (!DBFiles::CopyWhole(source, target, reason)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s not imported into %s: %s", qUtf8Printable(source),
                          qUtf8Printable(target), qUtf8Printable(reason));
        message = QObject::tr("Failed to replace xml, unable to copy xml.");
        return false;
    }
    FOUNDRY_LOG_INFO(kDataloomLogger, "%s was imported as %s.", qUtf8Printable(source), qUtf8Printable(target));
    return true;
}

}  // namespace Dataloom
