#include "Dataloom/DirFileImportImplHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QString>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/DBFiles.h"
#include "Dataloom/DataloomLog.h"
#include "libFoundry/Log.h"

namespace Dataloom {

namespace {

const char kDirFilePictureFolder[] = "map";

QString DirFileHandedOver(const QString& folderName)
{
    return CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("maintain/") + folderName);
}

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
    const QString target = DirFileHandedOver(folderName) + QLatin1Char('/') + fileName;
    QString reason;
    if (!DBFiles::CopyWhole(source, target, reason)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "%s not imported into %s: %s", qUtf8Printable(source),
                          qUtf8Printable(target), qUtf8Printable(reason));
        message = QObject::tr("Failed to replace xml, unable to copy xml.");
        return false;
    }
    FOUNDRY_LOG_INFO(kDataloomLogger, "%s was handed over as %s for the next start.", qUtf8Printable(source),
                     qUtf8Printable(target));
    return true;
}

bool CDirFileImportImplHelper::IsFitForFolder(const QString& source, const QString& folderName)
{
    return folderName != QLatin1String(kDirFilePictureFolder) || DBFiles::IsSoundPicture(source);
}

void CDirFileImportImplHelper::TakeOverPictures()
{
    const QString folder = QLatin1String(kDirFilePictureFolder);
    const QFileInfoList handedOver =
        QDir(DirFileHandedOver(folder)).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& picture : handedOver) {
        const QString target = CorvaGUIToolkit::GetTargetPathFile(folder + QLatin1Char('/') + picture.fileName());
        QString reason;
        if (!DBFiles::IsSoundPicture(picture.filePath()) || !DBFiles::CopyWhole(picture.filePath(), target, reason)) {
            FOUNDRY_LOG_ERROR(kDataloomLogger, "The handed-over %s was not taken into %s: %s",
                              qUtf8Printable(picture.filePath()), qUtf8Printable(target),
                              reason.isEmpty() ? "no sound picture" : qUtf8Printable(reason));
            continue;
        }
        // Done with: taken again at the next start, it would undo a later change.
        if (!QFile::remove(picture.filePath()))
            FOUNDRY_LOG_ERROR(kDataloomLogger, "%s was taken into use but could not be removed.",
                              qUtf8Printable(picture.filePath()));
        FOUNDRY_LOG_INFO(kDataloomLogger, "%s was taken into use from %s.", qUtf8Printable(target),
                         qUtf8Printable(picture.filePath()));
    }
}

}  // namespace Dataloom
