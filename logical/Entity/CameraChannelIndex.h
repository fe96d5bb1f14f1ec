#pragma once

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include <boost/container/small_vector.hpp>

namespace corvane {

// Which groups hold a camera of each device channel, the channel named by its
// GUID and its plug-in ID as the cameras store them, and which hold a camera
// of each camera ID. It lets a look-up by channel or by camera ID go
// straight to the groups that can answer instead of asking every group; the
// groups themselves still pick their camera.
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

    // The same for the cameras by their ID.
    void AddCamera(std::uint32_t cameraID, std::uint32_t groupID);
    void RemoveCamera(std::uint32_t cameraID, std::uint32_t groupID);
    std::optional<std::uint32_t> FirstGroupOfCameraFrom(std::uint32_t cameraID, std::uint64_t from) const;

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
    template <class Key>
    using HolderMap = std::unordered_map<Key, Holders>;

    template <class Key>
    static void AddNTS(HolderMap<Key>& map, const Key& key, const std::string& pluginID, std::uint32_t groupID);
    // False when no such camera was entered.
    template <class Key>
    static bool ForgetOneNTS(HolderMap<Key>& map, const Key& key, const std::string& pluginID, std::uint32_t groupID);
    template <class Key>
    static std::optional<std::uint32_t> FirstNTS(const HolderMap<Key>& map, const Key& key,
                                                 const std::string& pluginID, std::uint64_t from);

    // Channel GUID -> the groups holding it. Cameras without a stored GUID
    // (cloud cameras, for one) all share the empty one: groups are counted,
    // not listed camera by camera, and look-ups are logarithmic.
    HolderMap<std::string> m_holders;
    // Camera ID -> the groups holding a camera of it, under no plug-in.
    HolderMap<std::uint32_t> m_cameraHolders;
    mutable std::shared_mutex m_lock;
};

}  // namespace corvane
