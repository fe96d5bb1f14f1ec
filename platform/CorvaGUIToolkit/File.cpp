#include "CorvaGUIToolkit/File.h"

#include <QDir>
#include <QFile>

#include "libFoundry/Log.h"

namespace CorvaGUIToolkit {

QString CFile::ReadAll(const QStringList& files, const QString& directory)
{
    const QDir dir(directory);
    QStringList contents;
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "Cannot read '%s': %s", qUtf8Printable(file.fileName()),
                              qUtf8Printable(file.errorString()));
            continue;
        }
        contents.append(QString::fromUtf8(file.readAll()));
    }
    return contents.join(QLatin1Char('\n'));
}

}  // namespace CorvaGUIToolkit
