#pragma once

namespace corvane {
class IAbstractMarbDeviceManager;
class IGroupManager;
class ISystemManager;
}  // namespace corvane

// Start and stop of the playback library. It keeps the interfaces that the
// playback layers ask for (the maker's device manager, system manager, group
// manager) from InitRewindcore to UninitRewindcore; they stay the caller's and
// must outlive UninitRewindcore. Thread-safe.
namespace Rewindcore {

// The device manager may be null: its plug-in is not always loaded. False,
// logged, for a null system or group manager or when already started.
bool InitRewindcore(corvane::IAbstractMarbDeviceManager* deviceManager, corvane::ISystemManager* systemManager,
                    corvane::IGroupManager* groupManager);
// Forgets the interfaces; false when not started.
bool UninitRewindcore();
bool IsRewindcoreInitialised();

// Null while not started.
corvane::IAbstractMarbDeviceManager* GetMarbDeviceManager();
corvane::ISystemManager* GetSystemManager();
corvane::IGroupManager* GetGroupManager();

}  // namespace Rewindcore
