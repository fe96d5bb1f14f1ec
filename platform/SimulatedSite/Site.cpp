#include "SimulatedSite/Site.h"

#include <utility>

namespace simsite {

void CSite::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapDevices.clear();
    m_vecJournal.clear();
    m_mapScripts.clear();
    m_mapLocalConfig.clear();
    m_bAudioCaptureRunning = false;
    m_mapBroadcastMembers.clear();
    m_nNextBroadcastHandle = 0;
}

bool CSite::AddDevice(int loginID, const DeviceInfo& device)
{
    if (loginID < 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapDevices.emplace(loginID, device).second;
}

bool CSite::RemoveDevice(int loginID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapDevices.erase(loginID) > 0;
}

std::optional<DeviceInfo> CSite::FindDevice(int loginID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapDevices.find(loginID);
    if (found == m_mapDevices.end())
        return std::nullopt;
    return found->second;
}

Outcome CSite::Call(const std::string& function, std::vector<std::string> arguments)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecJournal.push_back({function, std::move(arguments)});
    const auto script = m_mapScripts.find(function);
    if (script == m_mapScripts.end() || script->second.empty())
        return Outcome::Success();
    const Outcome outcome = script->second.front();
    script->second.pop_front();
    return outcome;
}

void CSite::ScriptOutcome(const std::string& function, const Outcome& outcome)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapScripts[function].push_back(outcome);
}

std::vector<SdkCall> CSite::GetJournal() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecJournal;
}

std::vector<SdkCall> CSite::GetCalls(const std::string& function) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SdkCall> calls;
    for (const SdkCall& call : m_vecJournal) {
        if (call.function == function)
            calls.push_back(call);
    }
    return calls;
}

void CSite::ClearJournal()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecJournal.clear();
}

void CSite::SetLocalConfig(int type, std::vector<std::uint8_t> block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapLocalConfig[type] = std::move(block);
}

std::optional<std::vector<std::uint8_t>> CSite::GetLocalConfig(int type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapLocalConfig.find(type);
    if (found == m_mapLocalConfig.end())
        return std::nullopt;
    return found->second;
}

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
    if (m_mapDevices.count(loginID) == 0)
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

void CSite::AddExceptionListener(ExceptionListener listener)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    m_vecExceptionListeners.push_back(std::move(listener));
}

void CSite::RaiseException(const ExceptionEvent& event)
{
    std::vector<ExceptionListener> listeners;
    {
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        listeners = m_vecExceptionListeners;
    }
    for (const ExceptionListener& listener : listeners)
        listener(event);
}

}  // namespace simsite
