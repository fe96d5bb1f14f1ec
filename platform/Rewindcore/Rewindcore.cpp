#include "Rewindcore/Rewindcore.h"

#include <mutex>

#include "libFoundry/Log.h"

namespace Rewindcore {

namespace {

const char kLogger[] = "Rewindcore";

struct Interfaces
{
    corvane::IAbstractMarbDeviceManager* deviceManager = nullptr;
    corvane::ISystemManager* systemManager = nullptr;
    corvane::IGroupManager* groupManager = nullptr;
};

std::mutex g_mutex;
bool g_started = false;
Interfaces g_interfaces;
std::optional<SaveFolders> g_saveFolders;

}  // namespace

bool InitRewindcore(corvane::IAbstractMarbDeviceManager* deviceManager, corvane::ISystemManager* systemManager,
                    corvane::IGroupManager* groupManager)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_started) {
        FOUNDRY_LOG_ERROR(kLogger, "InitRewindcore refused: the playback library is started already.");
        return false;
    }
    if (systemManager == nullptr || groupManager == nullptr) {
        FOUNDRY_LOG_ERROR(kLogger,
                          "InitRewindcore refused: an interface is missing (system manager %s, group "
                          "manager %s).",
                          systemManager ? "given" : "missing", groupManager ? "given" : "missing");
        return false;
    }
    if (deviceManager == nullptr)
        FOUNDRY_LOG_INFO(kLogger, "Playback starts without the maker's device manager: its plug-in is not loaded.");
    g_interfaces = {deviceManager, systemManager, groupManager};
    g_started = true;
    return true;
}

bool UninitRewindcore()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const bool wasStarted = g_started;
    g_interfaces = Interfaces();
    g_started = false;
    return wasStarted;
}

bool IsRewindcoreInitialised()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_started;
}

corvane::IAbstractMarbDeviceManager* GetMarbDeviceManager()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_interfaces.deviceManager;
}

corvane::ISystemManager* GetSystemManager()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_interfaces.systemManager;
}

corvane::IGroupManager* GetGroupManager()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_interfaces.groupManager;
}

void SetSaveFolders(std::optional<SaveFolders> folders)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_saveFolders = std::move(folders);
}

SaveFolders CurrentSaveFolders()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_saveFolders)
        return *g_saveFolders;
    const Livecore::SaveFolders configured = Livecore::ConfiguredSaveFolders(g_interfaces.systemManager);
    return SaveFolders{configured.strSnapshotFolder, configured.strRecordFolder, configured.bBmpSnapshots};
}

}  // namespace Rewindcore
