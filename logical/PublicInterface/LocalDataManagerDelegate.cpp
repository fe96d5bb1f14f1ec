#include "logical/PublicInterface/LocalDataManagerDelegate.h"

#include "libFoundry/Singleton.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/Local/LocalLog.h"

namespace corvane {

ILocalFile* CLocalDataManagerDelegate::GetLocalFile() const
{
    return Foundry::CSingleton<CLocalDataManager>::Instance()->GetLocalFile();
}

ILogcalLog* CLocalDataManagerDelegate::GetLocalLog() const
{
    return Foundry::CSingleton<CLocalDataManager>::Instance()->GetLocalLog();
}

}  // namespace corvane
