#include "controller/DBOperation/ArchiveTool.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane::ArchiveTool {

bool Run(const QString& program, const QStringList& arguments, const QString& workingFolder, QByteArray* output)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    if (output == nullptr)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted()) {
        FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "%s cannot be run: %s", qUtf8Printable(program),
                          qUtf8Printable(process.errorString()));
        return false;
    }
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "%s was stopped after %d ms.", qUtf8Printable(program), kTimeoutMs);
        return false;
    }
    if (output != nullptr)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "%s ended with status %d: %s", qUtf8Printable(program),
                          process.exitCode(), process.readAllStandardError().trimmed().constData());
        return false;
    }
    return true;
}

bool MakeWorkFolder(const QString& folder)
{
    if (QDir().mkdir(folder) &&
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return true;
    FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "The folder %s cannot be made anew.", qUtf8Printable(folder));
    return false;
}

void DeleteWorkFolder(const QString& folder)
{
    if (!Foundry::FileUtil::DeleteDir(QFile::encodeName(folder).toStdString()))
        FOUNDRY_LOG_ERROR(loggers::kDBTransfer, "The folder %s could not be deleted.", qUtf8Printable(folder));
}

}  // namespace corvane::ArchiveTool
