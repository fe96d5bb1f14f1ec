#include "Dataloom/XmlDocumentFile.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

#include "libFoundry/Log.h"

namespace Dataloom::XmlDocumentFile {

LoadResult Load(const QString& path, QDomDocument& document, const char* logger)
{
    QFile file(path);
    if (!file.exists()) {
        FOUNDRY_LOG_ERROR(logger, "'%s' does not exist.", qUtf8Printable(path));
        return LoadResult::Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR(logger, "Cannot read '%s': %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return LoadResult::Unreadable;
    }
    QDomDocument loaded;
    QString error;
    int line = 0;
    int column = 0;
    if (!loaded.setContent(&file, &error, &line, &column) || loaded.documentElement().isNull()) {
        FOUNDRY_LOG_ERROR(logger, "'%s' is not well-formed XML (line %d, column %d): %s", qUtf8Printable(path), line,
                          column, qUtf8Printable(error));
        return LoadResult::Unreadable;
    }
    document = loaded;
    return LoadResult::Loaded;
}

bool Save(const QString& path, const QDomDocument& document, const char* logger)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        FOUNDRY_LOG_ERROR(logger, "Cannot write '%s': %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    file.write(document.toByteArray(4));
    if (!file.commit()) {
        FOUNDRY_LOG_ERROR(logger, "Cannot write '%s': %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

bool KeepDamaged(const QString& path, const char* logger)
{
    const QString kept = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    if (QFile::rename(path, kept)) {
        FOUNDRY_LOG_WARN(logger, "The unreadable '%s' was kept as '%s'.", qUtf8Printable(path), qUtf8Printable(kept));
        return true;
    }
    FOUNDRY_LOG_ERROR(logger, "The unreadable '%s' could not be kept aside.", qUtf8Printable(path));
    return false;
}

}  // namespace Dataloom::XmlDocumentFile
