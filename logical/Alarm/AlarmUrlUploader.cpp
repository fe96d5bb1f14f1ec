#include "logical/Alarm/AlarmUrlUploader.h"

#include <algorithm>

namespace corvane {

void CAlarmUrlUploader::InitAlarmUrlUploader()
{
    m_bRunning = true;
}

void CAlarmUrlUploader::UninitAlarmUrlUploader()
{
    m_bRunning = false;
}

bool CAlarmUrlUploader::RegisterListener(IAlarmListener* listener)
{
    if (!listener)
        return false;
    std::lock_guard<std::mutex> lock(m_listenerLock);
    m_lstListeners.push_back(listener);
    return true;
}

bool CAlarmUrlUploader::UnregisterListener(IAlarmListener* listener)
{
    if (!listener)
        return false;
    std::lock_guard<std::mutex> lock(m_listenerLock);
    const auto found = std::find(m_lstListeners.begin(), m_lstListeners.end(), listener);
    if (found == m_lstListeners.end())
        return false;
    m_lstListeners.erase(found);
    return true;
}

bool CAlarmUrlUploader::PushBeginAlarm(std::uint32_t, std::uint32_t, std::uint32_t, std::time_t,
                                       const std::vector<IAlarmListener*>&)
{
    // No URL will come for the begin, so nothing is kept for it.
    return m_bRunning;
}

}  // namespace corvane
