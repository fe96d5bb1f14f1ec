#include "logical/Entity/CameraChannelIndex.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <tuple>

#include "libFoundry/Log.h"
#include "logical/Entity/Camera.h"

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

template <class Key>
void CCameraChannelIndex::AddNTS(HolderMap<Key>& map, const Key& key, const std::string& pluginID,
                                 std::uint32_t groupID, Entry entry)
{
    Holders& holders = map[key];
    auto at = FirstHolderFrom(holders, pluginID, groupID);
    if (Holds(holders, at, pluginID, groupID)) {
        ++at->cameras;
        at->sole = Entry{};
    } else {
        holders.insert(at, Holder{pluginID, groupID, 1, entry});
    }
}

template <class Key>
bool CCameraChannelIndex::ForgetOneNTS(HolderMap<Key>& map, const Key& key, const std::string& pluginID,
                                       std::uint32_t groupID)
{
    Holders* found = map.Find(key);
    if (!found)
        return false;
    Holders& holders = *found;
    auto at = FirstHolderFrom(holders, pluginID, groupID);
    if (!Holds(holders, at, pluginID, groupID))
        return false;
    if (--at->cameras == 0)
        holders.erase(at);
    if (holders.empty())
        map.Erase(key);
    return true;
}

template <class Key>
std::optional<CCameraChannelIndex::Holding> CCameraChannelIndex::FirstNTS(const HolderMap<Key>& map, const Key& key,
                                                                         const std::string& pluginID,
                                                                         std::uint64_t from)
{
    if (from > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    const Holders* found = map.Find(key);
    if (!found)
        return std::nullopt;
    const Holders& holders = *found;
    auto at = FirstHolderFrom(holders, pluginID, static_cast<std::uint32_t>(from));
    if (at == holders.end() || at->pluginID != pluginID)
        return std::nullopt;
    return Holding{at->groupID, Foundry::CScopedRefptr<CCamera>(at->sole.camera), at->sole.host};
}

void CCameraChannelIndex::Add(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID,
                              Entry entry)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    AddNTS(m_holders, channelGUID, pluginID, groupID, entry);
}

void CCameraChannelIndex::Remove(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (!ForgetOneNTS(m_holders, channelGUID, pluginID, groupID))
        FOUNDRY_LOG_ERROR("Entity", "Group %u gave up a camera of channel %s that it never held.", groupID,
                          channelGUID.c_str());
}

std::optional<std::uint32_t> CCameraChannelIndex::FirstGroupFrom(const std::string& channelGUID,
                                                                 const std::string& pluginID, std::uint64_t from) const
{
    const auto holding = FirstHoldingFrom(channelGUID, pluginID, from);
    return holding ? std::optional<std::uint32_t>(holding->groupID) : std::nullopt;
}

std::optional<CCameraChannelIndex::Holding> CCameraChannelIndex::FirstHoldingFrom(const std::string& channelGUID,
                                                                                  const std::string& pluginID,
                                                                                  std::uint64_t from) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FirstNTS(m_holders, channelGUID, pluginID, from);
}

void CCameraChannelIndex::AddCamera(std::uint32_t cameraID, std::uint32_t groupID, Entry entry)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    AddNTS(m_cameraHolders, cameraID, std::string(), groupID, entry);
}

void CCameraChannelIndex::RemoveCamera(std::uint32_t cameraID, std::uint32_t groupID)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (!ForgetOneNTS(m_cameraHolders, cameraID, std::string(), groupID))
        FOUNDRY_LOG_ERROR("Entity", "Group %u gave up camera %u that it never held.", groupID, cameraID);
}

std::optional<std::uint32_t> CCameraChannelIndex::FirstGroupOfCameraFrom(std::uint32_t cameraID,
                                                                         std::uint64_t from) const
{
    const auto holding = FirstHoldingOfCameraFrom(cameraID, from);
    return holding ? std::optional<std::uint32_t>(holding->groupID) : std::nullopt;
}

std::optional<CCameraChannelIndex::Holding> CCameraChannelIndex::FirstHoldingOfCameraFrom(std::uint32_t cameraID,
                                                                                          std::uint64_t from) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FirstNTS(m_cameraHolders, cameraID, std::string(), from);
}

}  // namespace corvane
