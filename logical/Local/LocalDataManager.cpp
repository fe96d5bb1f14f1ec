#include "logical/Local/LocalDataManager.h"

#include "libFoundry/Singleton.h"
#include "logical/Local/MessageLoopForLog.h"

namespace corvane {

namespace {

CMessageLoopForLog* LogLoop()
{
    return Foundry::CSingleton<CMessageLoopForLog>::Instance();
}

}  // namespace

void CLocalDataManager::InitManager()
{
    LogLoop()->Start();
}

void CLocalDataManager::UninitManager()
{
    LogLoop()->Stop();
}

}  // namespace corvane
