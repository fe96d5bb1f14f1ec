#include "CorvaGUIToolkit/File.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "libFoundry/Log.h"
#include "libFoundry/SaveFile.h"

namespace CorvaGUIToolkit {

namespace {

// The file's text; nothing, logged, when it cannot be read.
std::optional<QString> ReadFileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "Cannot read '%s': %s", qUtf8Printable(file.fileName()),
                          qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace

QString CFile::ReadAll(const QStringList& files, const QString& directory)
{
    const QDir dir(directory);
    QStringList contents;
    for (const QString& name : files) {
        if (std::optional<QString> text = ReadFileText(dir.filePath(name)))
            contents.append(*text);
    }
    return contents.join(QLatin1Char('\n'));
}

QString CFile::ReadAll(const QString& path)
{
    return ReadFileText(path).value_or(QString());
}

bool CFile::WriteWhole(const QString& path, const QByteArray& content, QString& error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && Foundry::CommitWhole(file))
        return true;
    error = file.errorString();
    return false;
}

}  // namespace CorvaGUIToolkit
