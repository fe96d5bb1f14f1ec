#pragma once

#include <string>

namespace corvane {
class IGroupManager;
class ILocalDataManager;
class ISystemManager;
}  // namespace corvane

namespace DevicePlugins {

// The demo's local snapshots and clips, as the client saves its own: for
// each camera of the groups not seeded before, a few pictures of today in
// the snapshot folder and two short clips (frame files of the simulated site,
// each with its cover picture) in the record folder, indexed in the local
// store. The cameras seeded are listed in the data directory's
// "maintain/DemoLocalFiles", so that a camera is seeded once; a camera that
// joins a group later is seeded at the next start. The number of files written.
int SeedDemoLocalFiles(corvane::ISystemManager* systemManager, corvane::ILocalDataManager* localData,
                       corvane::IGroupManager* groups, const std::string& dataDirectory);

}  // namespace DevicePlugins
