#include "Dataloom/DirFileImportImplHelper.h"

#include <QFileInfo>
#include <QObject>
#include <QString>

#include "Dataloom/DBFiles.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/HandOver.h"
#include "libFoundry/Log.h"

namespace Dataloom {

namespace {

const char kDirFilePictureFolder[] = "map";

}  // namespace

bool CDirFileImportImplHelper::ImportDirFile2x(QString& message, const QString& source, const QString& folderName)
{
    const QString fileName = QFileInfo(source).fileName();
    if (!DBFiles::IsPlainName(folderName) || !DBFiles::IsPlainName(fileName) || !IsFitForFolder(source, folderName)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s not imported into the folder '%s'.", qUtf8Printable(source),
                          qUtf8Printable(folderName));
        message = QObject::tr("Failed to import database, no valid databasees.");
        return false;
    }
    const QString target = HandOver::GatheringPath(folderName + QLatin1Char('/') + fileName);
    QString reason;
    if (!DBFiles::CopyWhole(source, target, reason)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s not imported into %s: %s", qUtf8Printable(source),
                          qUtf8Printable(target), qUtf8Printable(reason));
        message = QObject::tr("Failed to replace xml, unable to copy xml.");
        return false;
    }
    FOUNDRY_LOG_INFO(kDataloomLogger, "%s was gathered as %s for the next start.", qUtf8Printable(source),
                     qUtf8Printable(target));
    return true;
}

bool CDirFileImportImplHelper::IsFitForFolder(const QString& source, const QString& folderName)
{
    return folderName != QLatin1String(kDirFilePictureFolder) || DBFiles::IsSoundPicture(source);
}

}  // namespace Dataloom
