#include "logical/Local/LocalDataManager.h"

#include "libFoundry/Singleton.h"
#include "logical/Local/LocalFile.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"

namespace corvane {

namespace {

CMessageLoopForLog* DataManagerLogLoop()
{
    return Foundry::CSingleton<CMessageLoopForLog>::Instance();
}

}  // namespace

CLocalDataManager::CLocalDataManager() = default;

CLocalDataManager::~CLocalDataManager() = default;

void CLocalDataManager::InitManager()
{
    if (m_pLocalLog)
        return;
    m_pLocalFile = std::make_unique<CLocalFile>();
    m_pLocalLog = std::make_unique<CLocalLog>();
    DataManagerLogLoop()->Start();
    m_pLocalLog->ClearExpiredLog();
}

void CLocalDataManager::UninitManager()
{
    // No queued task may outlive the store it writes for.
    DataManagerLogLoop()->Stop();
    m_pLocalFile.reset();
    m_pLocalLog.reset();
}

CLocalFile* CLocalDataManager::GetLocalFile() const
{
    return m_pLocalFile.get();
}

CLocalLog* CLocalDataManager::GetLocalLog() const
{
    return m_pLocalLog.get();
}

}  // namespace corvane
