#pragma once

#include <cstdint>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "logical/PublicInterface/IGroupManagerObserver.h"

namespace corvane {
class IGroupManager;
}  // namespace corvane

namespace Dataloom {

// The resource tree's nodes by the GUID of their device element and its
// plug-in: the first camera (in the group manager's order) standing for each
// channel, and the first alarm input standing for each device input. The
// group manager's records list a whole group at a time, too slow to search on
// every alarm, so the index is read once and again after the group manager or
// one of its groups reports a change (a camera imported into a group that
// already exists is told by the group alone), or when a node it names no
// longer fits. Any thread.
class CResourceGUIDIndex : public corvane::IGroupManagerObserver
{
public:
    // The group manager must outlive the index; the owner registers the index
    // as its observer. The index listens to the groups itself.
    explicit CResourceGUIDIndex(const corvane::IGroupManager& groups);
    ~CResourceGUIDIndex() override;
    CResourceGUIDIndex(const CResourceGUIDIndex&) = delete;
    CResourceGUIDIndex& operator=(const CResourceGUIDIndex&) = delete;

    std::optional<std::uint32_t> FindCamera(const std::string& channelGUID, const std::string& pluginID);
    std::optional<std::uint32_t> FindAlarmInput(const std::string& alarmInputGUID, const std::string& pluginID);

    // Called on the notify loop.
    void UpdateGroupManagerState(const Param& param) override;

private:
    class CGroupWatch;
    using Key = std::pair<std::string, std::string>;
    using Index = std::map<Key, std::uint32_t>;
    using StillFits = bool (CResourceGUIDIndex::*)(std::uint32_t id, const Key& key) const;

    std::optional<std::uint32_t> Find(const Index CResourceGUIDIndex::*index, const Key& key, StillFits fits);
    bool CameraStillFits(std::uint32_t cameraID, const Key& key) const;
    bool AlarmInputStillFits(std::uint32_t alarmInputID, const Key& key) const;
    void Rebuild();
    void WatchGroup(std::uint32_t groupID);

    const corvane::IGroupManager& m_groups;
    std::mutex m_mutex;
    // Set from the notify loop without the mutex: a watch being taken down
    // under the mutex waits for that loop.
    std::atomic<bool> m_bStale{true};
    std::map<std::uint32_t, std::unique_ptr<CGroupWatch>> m_watches;
    Index m_cameras;
    Index m_alarmInputs;
};

}  // namespace Dataloom
