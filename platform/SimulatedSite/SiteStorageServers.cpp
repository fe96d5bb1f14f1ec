// Storage servers and the cameras they record: which server's channel
// records a camera, the server a plug-in names for it, whose pictures a
// channel holds, and what a server's quick configuration reports.
#include "SimulatedSite/Site.h"

#include <algorithm>
#include <utility>

namespace simsite {

namespace {

// The client's device category of storage servers.
constexpr int kStorageServerCategory = 2;

}  // namespace

std::optional<ChannelRef> CSite::FindRecorder(const ChannelRef& camera) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const DeviceInfo& server : m_vecDevices) {
        for (const RecordingInfo& recording : server.recordings) {
            if (recording.device == camera.device && recording.cameraChannel == camera.channel)
                return ChannelRef{server.guid, recording.channel};
        }
    }
    return std::nullopt;
}

bool CSite::SetStorageServer(const ChannelRef& camera, const std::string& serverGUID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool known = std::any_of(m_vecDevices.begin(), m_vecDevices.end(), [&](const DeviceInfo& device) {
        return device.guid == serverGUID && device.category == kStorageServerCategory;
    });
    if (!serverGUID.empty() && !known)
        return false;
    m_mapStorageServers[{camera.device, camera.channel}] = serverGUID;
    return true;
}

std::string CSite::StorageServerOf(const ChannelRef& camera) const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto given = m_mapStorageServers.find({camera.device, camera.channel});
        if (given != m_mapStorageServers.end())
            return given->second;
    }
    const std::optional<ChannelRef> recorder = FindRecorder(camera);
    return recorder ? recorder->device : std::string();
}

ChannelRef CSite::SourceOf(const ChannelRef& channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto server = std::find_if(m_vecDevices.begin(), m_vecDevices.end(),
                                     [&](const DeviceInfo& device) { return device.guid == channel.device; });
    if (channel.device.empty() || server == m_vecDevices.end())
        return channel;
    for (const RecordingInfo& recording : server->recordings) {
        if (recording.channel == channel.channel)
            return ChannelRef{recording.device, recording.cameraChannel};
    }
    return channel;
}

void CSite::SetQuickConfigStates(const std::string& guid, std::vector<std::uint32_t> states)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapQuickConfigStates[guid] = std::move(states);
}

std::vector<std::uint32_t> CSite::GetQuickConfigStates(const std::string& guid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapQuickConfigStates.find(guid);
    if (found == m_mapQuickConfigStates.end() || found->second.empty())
        return {1003, 1004, 1005, 1006, 1030, 1031, 1032, 1033, 1007, 1008, 1000};
    return found->second;
}

}  // namespace simsite
