#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "DatabaseTest.h"
#include "RunningLoops.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/DatabaseSession/CameraInfo.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/IGroupManagerObserver.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace corvane::test {

// Records what the group manager or a group told its observers.
template <class Observer>
class CRecorder : public Observer
{
public:
    using Param = typename Observer::Param;

    std::vector<Param> Take()
    {
        CRunningLoops::Flush();
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_params, {});
    }

protected:
    void Record(const Param& param)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.push_back(param);
    }

private:
    std::mutex m_mutex;
    std::vector<Param> m_params;
};

class CGroupManagerRecorder : public CRecorder<IGroupManagerObserver>
{
public:
    void UpdateGroupManagerState(const Param& param) override { Record(param); }
};

class CGroupRecorder : public CRecorder<IGroupObserver>
{
public:
    void UpdateGroupState(const Param& param) override { Record(param); }
};

// Sets resource limits for one test and puts the defaults back afterwards.
class CScopedLimits
{
public:
    CScopedLimits(std::uint64_t groups, std::uint64_t cameras, std::uint64_t camerasPerGroup)
    {
        Config()->Init(groups, cameras, camerasPerGroup, CCustomConfig::kUnchanged, CCustomConfig::kUnchanged,
                       CCustomConfig::kUnchanged, nullptr);
    }
    ~CScopedLimits() { Config()->Init(256, 1024, 256, 16, 16, 51, nullptr); }

private:
    static CCustomConfig* Config() { return Foundry::CSingleton<CCustomConfig>::Instance(); }
};

// The group manager over a fresh entity database, with the notify loop
// running; it is emptied again after each test.
class GroupTreeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Manager().InitManager();
        Manager().RegisterObserver(&m_managerRecorder);
    }
    // Shutting down drops the groups on this thread, so nothing may still be
    // queued for them on the notify loop then.
    void TearDown() override
    {
        Manager().SyncUnregisterObserver(&m_managerRecorder);
        CRunningLoops::Flush();
        Manager().UninitManager();
        CRunningLoops::Flush();
        DatabaseTest::TearDown();
    }

    static CGroupManager& Manager() { return *Foundry::CSingleton<CGroupManager>::Instance(); }

    // Reads the tree again from the database, as the next start would.
    static void Restart()
    {
        CRunningLoops::Flush();
        Manager().UninitManager();
        Manager().InitManager();
    }

    static CGroupManager::GroupPtr NewGroup(const std::string& name, bool thirdParty = false)
    {
        return Manager().CreateGroup(name, thirdParty, CGroupManager::kEnd);
    }

    // A stored camera row of a group; it loads without element.
    static void StoreCamera(std::uint32_t id, std::uint32_t groupID, std::int32_t sequence,
                            const std::string& channelGUID, const std::string& pluginID = "plugin.marb",
                            std::int32_t kind = 0)
    {
        CameraInfo row;
        row.ID = id;
        row.GroupID = groupID;
        row.Name = "Camera " + std::to_string(id);
        row.ChannelID = id + 100;
        row.PID = pluginID;
        row.IsSubsystem = kind;
        row.Sequence = sequence;
        row.ChannelGUID = channelGUID;
        CameraSession::Insert(row);
    }

    static std::vector<std::uint32_t> CameraIDs(const CGroup& group)
    {
        CCameraGroup::CameraList cameras;
        group.GetAllCameras(cameras);
        std::vector<std::uint32_t> ids;
        for (const auto& camera : cameras)
            ids.push_back(camera->GetID());
        return ids;
    }

    static std::vector<std::uint64_t> CameraSequences(const CGroup& group)
    {
        CCameraGroup::CameraList cameras;
        group.GetAllCameras(cameras);
        std::vector<std::uint64_t> sequences;
        for (const auto& camera : cameras)
            sequences.push_back(camera->GetSequence());
        return sequences;
    }

    static std::vector<std::string> GroupNames()
    {
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        std::vector<std::string> names;
        for (const auto& group : groups)
            names.push_back(group->GetName());
        return names;
    }

    static std::int32_t LastCode() { return Foundry::Error::GetLastError().code; }

    CRunningLoops m_loops;
    CGroupManagerRecorder m_managerRecorder;
};

}  // namespace corvane::test
