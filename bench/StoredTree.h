#pragma once

// The resource tree the site-scale benchmarks store: 256 groups sharing the
// cameras out evenly, every camera on one plug-in's channel.

#include <cstdint>
#include <functional>
#include <string>

#include "BenchMain.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"

namespace corvane_bench {

constexpr std::uint32_t kStoredGroupCount = 256;

// Replaces the stored groups and cameras; camera IDs run from 1.
inline void StoreTree(std::uint32_t cameraCount, const std::string& pluginID,
                      const std::function<std::string(std::uint32_t)>& channelGUID)
{
    auto* db = Foundry::CSingleton<corvane::CEntityDBConn>::Instance();
    db->Execute("DELETE FROM Camera");
    db->Execute("DELETE FROM Grouping");
    corvane::GroupSession::Begin();
    for (std::uint32_t id = 1; id <= kStoredGroupCount; ++id) {
        corvane::GroupInfo group;
        group.ID = id;
        group.Name = "Group " + std::to_string(id);
        corvane::GroupSession::Insert(group);
    }
    for (std::uint32_t id = 1; id <= cameraCount; ++id) {
        corvane::CameraInfo camera;
        camera.ID = id;
        camera.GroupID = 1 + (id - 1) % kStoredGroupCount;
        camera.Sequence = static_cast<std::int32_t>((id - 1) / kStoredGroupCount);
        camera.Name = "Camera " + std::to_string(id);
        camera.ChannelID = id;
        camera.PID = pluginID;
        camera.ChannelGUID = channelGUID(id);
        corvane::CameraSession::Insert(camera);
    }
    corvane::GroupSession::Commit();
}

// RunWithScratchData with the entity model's limits raised to the stored
// tree's groups and 4,096 cameras, and the notify loop running; prepare runs
// after that, finish before the loop stops.
inline int RunWithSiteScaleTree(int argc, char** argv, const std::function<void()>& prepare = {},
                                const std::function<void()>& finish = {})
{
    auto* notify = Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance();
    return RunWithScratchData(
        argc, argv,
        [notify, prepare] {
            Foundry::CSingleton<corvane::CCustomConfig>::Instance()->Init(
                kStoredGroupCount, 4096, 256, corvane::CCustomConfig::kUnchanged, corvane::CCustomConfig::kUnchanged,
                corvane::CCustomConfig::kUnchanged, nullptr);
            notify->Start();
            if (prepare)
                prepare();
        },
        [notify, finish] {
            if (finish)
                finish();
            notify->Stop();
        });
}

}  // namespace corvane_bench
