#include "logical/Entity/CameraChannelIndex.h"

#include <limits>
#include <mutex>

#include "libFoundry/Log.h"

namespace corvane {

void CCameraChannelIndex::Add(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    ++m_groups[channelGUID][pluginID][groupID];
}

void CCameraChannelIndex::Remove(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (!ForgetOneNTS(channelGUID, pluginID, groupID))
        FOUNDRY_LOG_ERROR("Entity", "Group %u gave up a camera of channel %s that it never held.", groupID,
                          channelGUID.c_str());
}

bool CCameraChannelIndex::ForgetOneNTS(const std::string& channelGUID, const std::string& pluginID,
                                       std::uint32_t groupID)
{
    auto channel = m_groups.find(channelGUID);
    if (channel == m_groups.end())
        return false;
    auto& plugins = channel->second;
    auto plugin = plugins.find(pluginID);
    if (plugin == plugins.end())
        return false;
    CamerasByGroup& groups = plugin->second;
    auto group = groups.find(groupID);
    if (group == groups.end())
        return false;
    if (--group->second == 0)
        groups.erase(group);
    if (groups.empty())
        plugins.erase(plugin);
    if (plugins.empty())
        m_groups.erase(channel);
    return true;
}

std::optional<std::uint32_t> CCameraChannelIndex::FirstGroupFrom(const std::string& channelGUID,
                                                                 const std::string& pluginID, std::uint64_t from) const
{
    if (from > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    auto channel = m_groups.find(channelGUID);
    if (channel == m_groups.end())
        return std::nullopt;
    auto plugin = channel->second.find(pluginID);
    if (plugin == channel->second.end())
        return std::nullopt;
    auto group = plugin->second.lower_bound(static_cast<std::uint32_t>(from));
    if (group == plugin->second.end())
        return std::nullopt;
    return group->first;
}

}  // namespace corvane
