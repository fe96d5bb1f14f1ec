#include <cstdio>

#include <QCoreApplication>

#include "CorvaneVersion.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));

    const QString dataDir = CorvaGUIToolkit::GetTargetPath();
    Foundry::FileUtil::InitCurExeDirUtf8(dataDir.toStdString());
    qputenv("CORVANE_LOG_DIR", (dataDir + QStringLiteral("log")).toUtf8());

    Foundry::details::CLog& log = Foundry::details::CLog::Instance();
    log.InitLog((QCoreApplication::applicationDirPath() + QStringLiteral("/client.log4cxx.properties")).toStdString());
    FOUNDRY_LOG_INFO("Corvane", "Corvane %s starting, data directory %s", CORVANE_VERSION, qPrintable(dataDir));

    std::printf("Corvane %s\n", CORVANE_VERSION);

    FOUNDRY_LOG_INFO("Corvane", "Corvane stopped.");
    log.UninitLog();
    return 0;
}
