#include "controller/DBOperation/DBUtil.h"

#include <QFileInfo>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/DBFiles.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

// A journal left beside a missing database goes aside too: it would
// otherwise be played back into the fresh one.
void DBUtilKeepAside(const QString& path)
{
    const bool existed = QFileInfo::exists(path);
    const QString kept = Dataloom::DBFiles::KeepAside(path, QStringLiteral("reverted"));
    if (!existed || kept.isEmpty())
        FOUNDRY_LOG_WARN(kLogical, "RevertDefaultDB, Failed to remove file error, file: %s", qUtf8Printable(path));
}

}  // namespace

bool CDBUtil::RevertDefaultDB(QString& /*message*/)
{
    const QString directory = CorvaGUIToolkit::GetTargetPath();
    DBUtilKeepAside(directory + QString::fromLatin1(kEntityDBName));
    Foundry::CSingleton<CEntityDBConn>::Instance()->Reopen();
    DBUtilKeepAside(directory + QString::fromLatin1(kSystemDBName));
    Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();
    return true;
}

}  // namespace corvane
