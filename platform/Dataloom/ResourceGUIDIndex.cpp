#include "Dataloom/ResourceGUIDIndex.h"

#include <set>
#include <vector>

#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/IGroup.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace Dataloom {

// Holds a group's copy while it listens; any report but a rename may add,
// remove or reorder the nodes the index names.
class CResourceGUIDIndex::CGroupWatch final : public corvane::IGroupObserver
{
public:
    CGroupWatch(const corvane::IGroupManager& groups, corvane::IGroup& group, std::atomic<bool>& stale)
        : m_groups(groups), m_group(group), m_stale(stale)
    {
        m_group.RegisterObserver(this);
    }
    ~CGroupWatch() override
    {
        m_group.SyncUnregisterObserver(this);
        m_groups.DestroyGroupCopy(&m_group);
    }
    CGroupWatch(const CGroupWatch&) = delete;
    CGroupWatch& operator=(const CGroupWatch&) = delete;

    void UpdateGroupState(const Param& param) override
    {
        if (param.kind != kNameChanged)
            m_stale = true;
    }

private:
    const corvane::IGroupManager& m_groups;
    corvane::IGroup& m_group;
    std::atomic<bool>& m_stale;
};

CResourceGUIDIndex::CResourceGUIDIndex(const corvane::IGroupManager& groups) : m_groups(groups) {}

CResourceGUIDIndex::~CResourceGUIDIndex() = default;

std::optional<std::uint32_t> CResourceGUIDIndex::FindCamera(const std::string& channelGUID, const std::string& pluginID)
{
    return Find(&CResourceGUIDIndex::m_cameras, {channelGUID, pluginID}, &CResourceGUIDIndex::CameraStillFits);
}

std::optional<std::uint32_t> CResourceGUIDIndex::FindAlarmInput(const std::string& alarmInputGUID,
                                                                const std::string& pluginID)
{
    return Find(&CResourceGUIDIndex::m_alarmInputs, {alarmInputGUID, pluginID},
                &CResourceGUIDIndex::AlarmInputStillFits);
}

// A camera's state changes no GUID.
void CResourceGUIDIndex::UpdateGroupManagerState(const Param& param)
{
    if (param.kind != kCameraStateChanged)
        m_bStale = true;
}

// A node found that no longer fits (deleted, or given another element) makes
// the index read again once.
std::optional<std::uint32_t> CResourceGUIDIndex::Find(const Index CResourceGUIDIndex::*index, const Key& key,
                                                      StillFits fits)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (bool fresh = false;; fresh = true) {
        if (m_bStale)
            Rebuild();
        const auto found = (this->*index).find(key);
        if (found == (this->*index).end())
            return std::nullopt;
        if ((this->*fits)(found->second, key))
            return found->second;
        if (fresh)
            return std::nullopt;
        m_bStale = true;
    }
}

bool CResourceGUIDIndex::CameraStillFits(std::uint32_t cameraID, const Key& key) const
{
    corvane::CameraStruct camera;
    return m_groups.GetCameraStructByID(camera, cameraID) && camera.ChannelGUID == key.first &&
           camera.PluginID == key.second;
}

bool CResourceGUIDIndex::AlarmInputStillFits(std::uint32_t alarmInputID, const Key& key) const
{
    corvane::IAlarmInput* input = m_groups.CreateAlarmInputCopy(alarmInputID);
    const bool fits =
        input != nullptr && input->GetAbstractAlarmInputGUID() == key.first && input->GetPluginID() == key.second;
    if (input != nullptr)
        m_groups.DestroyAlarmInputCopy(input);
    return fits;
}

// The first node of each element wins, group by group in the manager's order.
// Each group is listened to before it is read, so that no change is missed.
void CResourceGUIDIndex::Rebuild()
{
    m_bStale = false;
    m_cameras.clear();
    m_alarmInputs.clear();
    std::vector<corvane::GroupStruct> groups;
    m_groups.GetAllGroupStructs(groups);
    std::set<std::uint32_t> present;
    for (const corvane::GroupStruct& group : groups)
        present.insert(group.ID);
    for (auto watch = m_watches.begin(); watch != m_watches.end();)
        watch = present.count(watch->first) ? std::next(watch) : m_watches.erase(watch);
    for (const corvane::GroupStruct& group : groups) {
        WatchGroup(group.ID);
        std::vector<corvane::CameraStruct> cameras;
        m_groups.GetCameraStructsByGroupID(cameras, group.ID);
        for (const corvane::CameraStruct& camera : cameras) {
            if (!camera.ChannelGUID.empty())
                m_cameras.emplace(Key(camera.ChannelGUID, camera.PluginID), camera.CameraID);
        }
        std::vector<corvane::IAlarmInput*> inputs;
        m_groups.CreateAllAlarmInputCopys(inputs, group.ID, true);
        for (corvane::IAlarmInput* input : inputs) {
            if (!input->GetAbstractAlarmInputGUID().empty())
                m_alarmInputs.emplace(Key(input->GetAbstractAlarmInputGUID(), input->GetPluginID()),
                                      input->GetAlarmInputID());
            m_groups.DestroyAlarmInputCopy(input);
        }
    }
}

void CResourceGUIDIndex::WatchGroup(std::uint32_t groupID)
{
    if (m_watches.count(groupID))
        return;
    if (corvane::IGroup* copy = m_groups.CreateGroupCopy(groupID))
        m_watches.emplace(groupID, std::make_unique<CGroupWatch>(m_groups, *copy, m_bStale));
}

}  // namespace Dataloom
