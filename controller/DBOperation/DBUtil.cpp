#include "controller/DBOperation/DBUtil.h"

#include <QFile>

#include "CorvaGUIToolkit/TargetPath.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

// What SQLite may keep beside a database. A journal left from an interrupted
// transaction would otherwise be played back into the fresh database.
const char* const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

void RemoveDatabaseFile(const QString& path)
{
    if (!QFile::remove(path))
        FOUNDRY_LOG_WARN(kLogical, "RevertDefaultDB, Failed to remove file error, file: %s", qUtf8Printable(path));
    for (const char* suffix : kCompanionSuffixes) {
        const QString companion = path + QLatin1String(suffix);
        if (QFile::exists(companion) && !QFile::remove(companion))
            FOUNDRY_LOG_WARN(kLogical, "RevertDefaultDB, Failed to remove file error, file: %s",
                             qUtf8Printable(companion));
    }
}

}  // namespace

bool CDBUtil::RevertDefaultDB(QString& /*message*/)
{
    const QString directory = CorvaGUIToolkit::GetTargetPath();
    RemoveDatabaseFile(directory + QString::fromLatin1(kEntityDBName));
    Foundry::CSingleton<CEntityDBConn>::Instance()->Reopen();
    RemoveDatabaseFile(directory + QString::fromLatin1(kSystemDBName));
    Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();
    return true;
}

}  // namespace corvane
