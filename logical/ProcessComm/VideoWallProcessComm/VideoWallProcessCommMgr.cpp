#include "logical/ProcessComm/VideoWallProcessComm/VideoWallProcessCommMgr.h"

namespace Corvane {

bool CVideoWallProcessCommMgr::CreateVideoWallProcess()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bProcessCreated = true;
    return true;
}

bool CVideoWallProcessCommMgr::HasVideoWallProcess() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bProcessCreated;
}

}  // namespace Corvane
