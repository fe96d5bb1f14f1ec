#include "CorvaGUIToolkit/TargetPath.h"

#include <QDir>
#include <QStandardPaths>

namespace CorvaGUIToolkit {

QString GetTargetPath()
{
    QString path = qEnvironmentVariable("CORVANE_DATA_DIR");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Corvane");
    path = QDir::cleanPath(path);
    QDir().mkpath(path);
    return path + QLatin1Char('/');
}

QString GetTargetPathFile(const QString& name)
{
    return GetTargetPath() + name;
}

}  // namespace CorvaGUIToolkit
