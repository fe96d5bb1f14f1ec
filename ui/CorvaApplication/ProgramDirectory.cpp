#include "ui/CorvaApplication/ProgramDirectory.h"

#include <mutex>

#include <QCoreApplication>
#include <QDir>

namespace Corvane {

namespace {

std::mutex g_mutex;
QString g_strOverride;

}  // namespace

QString ProgramDirectory()
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_strOverride.isEmpty())
            return g_strOverride;
    }
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString ProgramDirectoryFile(const QString& name)
{
    return ProgramDirectory() + name;
}

void SetProgramDirectory(const QString& directory)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_strOverride = directory.isEmpty() ? QString() : QDir::cleanPath(directory) + QLatin1Char('/');
}

}  // namespace Corvane
