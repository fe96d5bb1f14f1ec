#include "SimulatedSite/DiskFormats.h"

namespace simsite {

void CDiskFormats::SetSteps(const std::string& device, int disk, std::vector<FormatStep> steps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapSteps[{device, disk}] = std::move(steps);
}

void CDiskFormats::SetRefusal(const std::string& device, int disk, std::uint32_t errorCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (errorCode == 0)
        m_mapRefusals.erase({device, disk});
    else
        m_mapRefusals[{device, disk}] = errorCode;
}

std::uint32_t CDiskFormats::Refusal(const std::string& device, int disk) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapRefusals.find({device, disk});
    return found == m_mapRefusals.end() ? 0 : found->second;
}

int CDiskFormats::Start(const std::string& device, int disk)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Running running{device, disk, {{100, 1}}, 0};
    const auto scripted = m_mapSteps.find({device, disk});
    if (scripted != m_mapSteps.end() && !scripted->second.empty())
        running.steps = scripted->second;
    m_vecStarted.emplace_back(device, disk);
    const int handle = m_nNextHandle++;
    m_mapRunning.emplace(handle, std::move(running));
    return handle;
}

std::optional<FormatProgress> CDiskFormats::Poll(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapRunning.find(handle);
    if (found == m_mapRunning.end())
        return std::nullopt;
    Running& running = found->second;
    const FormatStep step = running.steps[running.next];
    if (running.next + 1 < running.steps.size())
        ++running.next;
    return FormatProgress{running.disk, step};
}

bool CDiskFormats::Close(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapRunning.erase(handle) != 0;
}

std::vector<std::pair<std::string, int>> CDiskFormats::Started() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecStarted;
}

bool CDiskFormats::IsOpen(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapRunning.count(handle) != 0;
}

void CDiskFormats::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapSteps.clear();
    m_mapRefusals.clear();
    m_mapRunning.clear();
    m_vecStarted.clear();
    m_nNextHandle = 0;
}

}  // namespace simsite
