#pragma once

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include <boost/container/small_vector.hpp>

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
    // How many cameras of one group stand for the channel of one plug-in.
    struct Holder
    {
        std::string pluginID;
        std::uint32_t groupID;
        std::uint32_t cameras;
    };
    // Sorted by plug-in ID, then group ID. A channel is nearly always held
    // by one camera, which then needs no storage beside the GUID's entry.
    using Holders = boost::container::small_vector<Holder, 1>;

    // False when no such camera was entered.
    bool ForgetOneNTS(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID);

    // Channel GUID -> the groups holding it. Cameras without a stored GUID
    // (cloud cameras, for one) all share the empty one: groups are counted,
    // not listed camera by camera, and look-ups are logarithmic.
    std::unordered_map<std::string, Holders> m_holders;
    mutable std::shared_mutex m_lock;
};

}  // namespace corvane
