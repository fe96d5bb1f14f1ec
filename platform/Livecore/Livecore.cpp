#include "Livecore/Livecore.h"

#include <mutex>

#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ISystemConfig.h"
#include "logical/PublicInterface/ISystemManager.h"

namespace Livecore {

namespace {

const char kLogger[] = "Livecore";

struct Interfaces
{
    corvane::ISMSManager* smsManager = nullptr;
    corvane::ISystemManager* systemManager = nullptr;
    corvane::ILocalDataManager* localDataManager = nullptr;
};

std::mutex g_mutex;
bool g_started = false;
Interfaces g_interfaces;
std::optional<SaveFolders> g_saveFolders;

}  // namespace

bool InitLivecore(corvane::ISMSManager* smsManager, corvane::ISystemManager* systemManager,
                  corvane::ILocalDataManager* localDataManager)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_started) {
        FOUNDRY_LOG_ERROR(kLogger, "InitLivecore refused: the live-view library is started already.");
        return false;
    }
    if (smsManager == nullptr || systemManager == nullptr || localDataManager == nullptr) {
        FOUNDRY_LOG_ERROR(kLogger,
                          "InitLivecore refused: an interface is missing (stream-media servers %s, system "
                          "manager %s, local data %s).",
                          smsManager ? "given" : "missing", systemManager ? "given" : "missing",
                          localDataManager ? "given" : "missing");
        return false;
    }
    g_interfaces = {smsManager, systemManager, localDataManager};
    g_started = true;
    return true;
}

bool UninitLivecore()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const bool wasStarted = g_started;
    g_interfaces = Interfaces();
    g_started = false;
    return wasStarted;
}

bool IsLivecoreInitialised()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_started;
}

corvane::ISMSManager* GetSMSManager()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_interfaces.smsManager;
}

corvane::ISystemManager* GetSystemManager()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_interfaces.systemManager;
}

corvane::ILocalDataManager* GetLocalDataManager()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_interfaces.localDataManager;
}

void SetSaveFolders(std::optional<SaveFolders> folders)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_saveFolders = std::move(folders);
}

SaveFolders CurrentSaveFolders()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_saveFolders ? *g_saveFolders : ConfiguredSaveFolders(g_interfaces.systemManager);
}

SaveFolders ConfiguredSaveFolders(const corvane::ISystemManager* systemManager)
{
    const corvane::ISystemConfig* config = systemManager ? systemManager->GetSystemConfig() : nullptr;
    if (config == nullptr)
        return SaveFolders();
    return SaveFolders{config->GetCaptureSavedPath(), config->GetVideoSavedPath(),
                       config->GetSnapshotPicType() == corvane::ISystemConfig::kSnapshotBMP};
}

int SHAEncrypt(TargeInfo& target, const SourceInfo& source, int iRounds)
{
    return Foundry::Encrypt::Sha256AndBase64(target.strDigest, source.strText, iRounds) ? 1 : 0;
}

}  // namespace Livecore
