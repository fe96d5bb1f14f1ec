#include "Livecore/Livecore.h"

#include <mutex>

#include "libFoundry/Log.h"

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

}  // namespace Livecore
