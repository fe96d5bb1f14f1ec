#include "Dataloom/XmlDocumentFile.h"

#include <QDomDocument>
#include <QFile>

#include "CorvaGUIToolkit/XmlFile.h"
#include "libFoundry/Log.h"

namespace Dataloom::XmlDocumentFile {

LoadResult Load(const QString& path, QDomDocument& document, const char* logger)
{
    if (!QFile::exists(path)) {
        FOUNDRY_LOG_ERROR(logger, "'%s' does not exist.", qUtf8Printable(path));
        return LoadResult::Missing;
    }
    QString error;
    if (!CorvaGUIToolkit::XmlFile::Read(path, document, error)) {
        FOUNDRY_LOG_ERROR(logger, "'%s' cannot be read: %s", qUtf8Printable(path), qUtf8Printable(error));
        return LoadResult::Unreadable;
    }
    return LoadResult::Loaded;
}

bool LoadForRewrite(const QString& path, QDomDocument& document, const char* logger)
{
    switch (Load(path, document, logger)) {
        case LoadResult::Loaded:
            return true;
        case LoadResult::Unreadable:
            if (CorvaGUIToolkit::XmlFile::KeepDamaged(path, logger).isEmpty())
                return false;
            break;
        case LoadResult::Missing:
            break;
    }
    document = QDomDocument();
    return true;
}

bool Save(const QString& path, const QDomDocument& document, const char* logger)
{
    QString error;
    if (!CorvaGUIToolkit::XmlFile::Write(path, document, error)) {
        FOUNDRY_LOG_ERROR(logger, "Cannot write '%s': %s", qUtf8Printable(path), qUtf8Printable(error));
        return false;
    }
    return true;
}

}  // namespace Dataloom::XmlDocumentFile
