#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace corvane {

// Which groups hold a camera of each device channel, the channel named by its
// GUID and its plug-in ID as the cameras store them. It lets a look-up by
// channel go straight to the groups that can answer instead of asking every
// group; the groups themselves still pick their camera.
//
// The camera collections report every camera entering or leaving them while
// they hold their own lock, so this index's lock comes after every other lock
// of the tree: no other lock is taken under it.
class CCameraChannelIndex
{
public:
    void Add(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID);
    // Forgets one camera of that channel in that group.
    void Remove(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID);
    // The lowest group ID, from `from` upwards, of a group holding a camera of
    // that channel; none when no such group is left.
    std::optional<std::uint32_t> FirstGroupFrom(const std::string& channelGUID, const std::string& pluginID,
                                                std::uint64_t from) const;

private:
    // Group ID -> how many of its cameras stand for the channel.
    using CamerasByGroup = std::map<std::uint32_t, std::uint32_t>;

    // False when no such camera was entered.
    bool ForgetOneNTS(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID);

    // Channel GUID -> plug-in ID -> the groups. Cameras without a stored GUID
    // (cloud cameras, for one) all share the empty one: groups are counted,
    // not listed camera by camera, and every step is logarithmic.
    std::unordered_map<std::string, std::map<std::string, CamerasByGroup>> m_groups;
    mutable std::shared_mutex m_lock;
};

}  // namespace corvane
