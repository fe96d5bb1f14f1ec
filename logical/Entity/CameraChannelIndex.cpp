#include "logical/Entity/CameraChannelIndex.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <tuple>

#include "libFoundry/Log.h"

namespace corvane {

namespace {

// The first holder of the plug-in's that is not below the group.
template <class Holders>
auto FirstHolderFrom(Holders& holders, const std::string& pluginID, std::uint32_t groupID)
{
    return std::lower_bound(holders.begin(), holders.end(), std::tie(pluginID, groupID),
                            [](const auto& holder, const auto& key) {
                                return std::tie(holder.pluginID, holder.groupID) < key;
                            });
}

template <class Holders>
bool Holds(const Holders& holders, typename Holders::const_iterator at, const std::string& pluginID,
           std::uint32_t groupID)
{
    return at != holders.end() && at->pluginID == pluginID && at->groupID == groupID;
}

}  // namespace

void CCameraChannelIndex::Add(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    Holders& holders = m_holders[channelGUID];
    auto at = FirstHolderFrom(holders, pluginID, groupID);
    if (Holds(holders, at, pluginID, groupID))
        ++at->cameras;
    else
        holders.insert(at, Holder{pluginID, groupID, 1});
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
    auto channel = m_holders.find(channelGUID);
    if (channel == m_holders.end())
        return false;
    Holders& holders = channel->second;
    auto at = FirstHolderFrom(holders, pluginID, groupID);
    if (!Holds(holders, at, pluginID, groupID))
        return false;
    if (--at->cameras == 0)
        holders.erase(at);
    if (holders.empty())
        m_holders.erase(channel);
    return true;
}

std::optional<std::uint32_t> CCameraChannelIndex::FirstGroupFrom(const std::string& channelGUID,
                                                                 const std::string& pluginID, std::uint64_t from) const
{
    if (from > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    auto channel = m_holders.find(channelGUID);
    if (channel == m_holders.end())
        return std::nullopt;
    const Holders& holders = channel->second;
    auto at = FirstHolderFrom(holders, pluginID, static_cast<std::uint32_t>(from));
    if (at == holders.end() || at->pluginID != pluginID)
        return std::nullopt;
    return at->groupID;
}

}  // namespace corvane
