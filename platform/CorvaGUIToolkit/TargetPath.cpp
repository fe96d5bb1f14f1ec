#include "CorvaGUIToolkit/TargetPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "libFoundry/Log.h"

namespace CorvaGUIToolkit {

namespace {

// The data directory holds the databases with the users' password digests:
// a new one is its user's alone. One that exists already is left as it is
// (the operator may have chosen it); the databases in it are private anyway.
void CreatePrivateDirectory(const QString& path)
{
    if (!QDir().mkpath(path)) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "The data directory '%s' cannot be created.", qUtf8Printable(path));
        return;
    }
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "The data directory '%s' cannot be made private to its owner.",
                          qUtf8Printable(path));
}

}  // namespace

QString GetTargetPath()
{
    QString path = qEnvironmentVariable("CORVANE_DATA_DIR");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Corvane");
    path = QDir::cleanPath(path);
    if (!QFileInfo::exists(path))
        CreatePrivateDirectory(path);
    return path + QLatin1Char('/');
}

QString GetTargetPathFile(const QString& name)
{
    return GetTargetPath() + name;
}

// Permission bits alone do not say it (the superuser passes them, a
// read-only file system refuses everyone): a file is made and removed.
bool CanWriteTargetPath(QString& reason)
{
    return CanWriteFolder(GetTargetPath(), reason);
}

bool CanWriteFolder(const QString& folder, QString& reason)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    if (probe.open())
        return true;
    reason = probe.errorString();
    return false;
}

}  // namespace CorvaGUIToolkit
