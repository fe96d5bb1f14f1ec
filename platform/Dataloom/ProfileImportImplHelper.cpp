#include "Dataloom/ProfileImportImplHelper.h"

#include <QDomDocument>
#include <QObject>
#include <QString>

#include "CorvaGUIToolkit/XmlFile.h"
#include "Dataloom/DBFiles.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/HandOver.h"
#include "libFoundry/Log.h"

namespace Dataloom {

bool CProfileImportImplHelper::ImportSingleProfile2x(QString& message, const QString& source,
                                                     const QString& profileName)
{
    QDomDocument document;
    QString reason;
    if (!DBFiles::IsPlainName(profileName) || !CorvaGUIToolkit::XmlFile::Read(source, document, reason)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Profile %s not imported from %s: no valid profile. %s",
                          qUtf8Printable(profileName), qUtf8Printable(source), qUtf8Printable(reason));
        message = QObject::tr("Failed to import database, no valid databasees.");
        return false;
    }
    const QString target = HandOver::GatheringPath(profileName);
    if (!DBFiles::CopyWhole(source, target, reason)) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Profile %s not imported from %s: %s", qUtf8Printable(profileName),
                          qUtf8Printable(source), qUtf8Printable(reason));
        message = QObject::tr("Failed to replace xml, unable to copy xml.");
        return false;
    }
    FOUNDRY_LOG_INFO(kDataloomLogger, "Profile %s was gathered from %s for the next start.",
                     qUtf8Printable(profileName), qUtf8Printable(source));
    return true;
}

}  // namespace Dataloom
