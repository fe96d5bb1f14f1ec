// Voice broadcast: the local audio capture and the devices that receive it.
#include "SimulatedSite/Site.h"

#include <utility>

namespace simsite {

bool CSite::StartAudioCapture()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !std::exchange(m_bAudioCaptureRunning, true);
}

bool CSite::StopAudioCapture()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_bAudioCaptureRunning, false);
}

bool CSite::IsAudioCaptureRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bAudioCaptureRunning;
}

int CSite::AddBroadcastMember(int loginID, int channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!FindLoggedInNTS(loginID))
        return -1;
    const int handle = m_nNextBroadcastHandle++;
    m_mapBroadcastMembers[handle] = {loginID, channel};
    return handle;
}

bool CSite::RemoveBroadcastMember(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapBroadcastMembers.erase(handle) > 0;
}

std::map<int, std::pair<int, int>> CSite::GetBroadcastMembers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapBroadcastMembers;
}

}  // namespace simsite
