#pragma once

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>

#include <boost/container/small_vector.hpp>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/FlatKeyMap.h"

namespace corvane {

class CCamera;
class INodeCollectionHost;

// Which groups hold a camera of each device channel, the channel named by its
// GUID and its plug-in ID as the cameras store them, and which hold a camera
// of each camera ID. It lets a look-up by channel or by camera ID go
// straight to the groups that can answer instead of asking every group; the
// groups themselves still pick their camera, unless a group holds a single
// camera of the key: the index then names that camera and the group object
// that entered it, so the common look-up touches no group's collection.
//
// The camera collections report every camera entering or leaving them while
// they hold their own lock, so this index's lock comes after every other lock
// of the tree: no other lock is taken under it.
class CCameraChannelIndex
{
public:
    // The camera entering and the group object it enters. The collection
    // holds the camera for as long as it is entered, so the index keeps a
    // plain pointer; it hands out references only under its own lock. Both
    // null (the default) for an entry that names no camera.
    struct Entry
    {
        CCamera* camera;
        const INodeCollectionHost* host;
    };
    // A group holding a camera of the key: `sole` is set when that group
    // holds exactly one, entered by `host`, and null when the group must be
    // asked.
    struct Holding
    {
        std::uint32_t groupID = 0;
        Foundry::CScopedRefptr<CCamera> sole;
        const INodeCollectionHost* host = nullptr;
    };

    void Add(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID, Entry entry = {});
    // Forgets one camera of that channel in that group.
    void Remove(const std::string& channelGUID, const std::string& pluginID, std::uint32_t groupID);
    // The lowest group ID, from `from` upwards, of a group holding a camera of
    // that channel; none when no such group is left.
    std::optional<std::uint32_t> FirstGroupFrom(const std::string& channelGUID, const std::string& pluginID,
                                                std::uint64_t from) const;
    std::optional<Holding> FirstHoldingFrom(const std::string& channelGUID, const std::string& pluginID,
                                            std::uint64_t from) const;

    // The same for the cameras by their ID.
    void AddCamera(std::uint32_t cameraID, std::uint32_t groupID, Entry entry = {});
    void RemoveCamera(std::uint32_t cameraID, std::uint32_t groupID);
    std::optional<std::uint32_t> FirstGroupOfCameraFrom(std::uint32_t cameraID, std::uint64_t from) const;
    std::optional<Holding> FirstHoldingOfCameraFrom(std::uint32_t cameraID, std::uint64_t from) const;

private:
    // How many cameras of one group stand for the channel of one plug-in,
    // and the camera itself while there is one only (null after a second
    // came, even once it has gone again).
    struct Holder
    {
        std::string pluginID;
        std::uint32_t groupID;
        std::uint32_t cameras;
        Entry sole;
    };
    // Sorted by plug-in ID, then group ID. A channel is nearly always held
    // by one camera, which then needs no storage beside the GUID's entry.
    using Holders = boost::container::small_vector<Holder, 1>;
    template <class Key>
    using HolderMap = CFlatKeyMap<Key, Holders>;

    template <class Key>
    static void AddNTS(HolderMap<Key>& map, const Key& key, const std::string& pluginID, std::uint32_t groupID,
                       Entry entry);
    // False when no such camera was entered.
    template <class Key>
    static bool ForgetOneNTS(HolderMap<Key>& map, const Key& key, const std::string& pluginID, std::uint32_t groupID);
    template <class Key>
    static std::optional<Holding> FirstNTS(const HolderMap<Key>& map, const Key& key, const std::string& pluginID,
                                           std::uint64_t from);

    // Channel GUID -> the groups holding it. Cameras without a stored GUID
    // (cloud cameras, for one) all share the empty one: groups are counted,
    // not listed camera by camera, and look-ups are logarithmic.
    HolderMap<std::string> m_holders;
    // Camera ID -> the groups holding a camera of it, under no plug-in.
    HolderMap<std::uint32_t> m_cameraHolders;
    mutable std::shared_mutex m_lock;
};

}  // namespace corvane
