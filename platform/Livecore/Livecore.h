#pragma once

namespace corvane {
class ILocalDataManager;
class ISMSManager;
class ISystemManager;
}  // namespace corvane

// Start and stop of the live-view library. It keeps the logical layer's
// interfaces that the live-view layers ask for (stream-media servers, system
// manager, local data) from InitLivecore to UninitLivecore; they stay the
// caller's and must outlive UninitLivecore. Thread-safe.
namespace Livecore {

// False, logged, for a null interface or when already started.
bool InitLivecore(corvane::ISMSManager* smsManager, corvane::ISystemManager* systemManager,
                  corvane::ILocalDataManager* localDataManager);
// Forgets the interfaces; false when not started.
bool UninitLivecore();
bool IsLivecoreInitialised();

// Null while not started.
corvane::ISMSManager* GetSMSManager();
corvane::ISystemManager* GetSystemManager();
corvane::ILocalDataManager* GetLocalDataManager();

}  // namespace Livecore
