#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Livecore/Livecore.h"

namespace corvane {
class IAbstractMarbDeviceManager;
class IGroupManager;
class ISystemManager;
}  // namespace corvane

// Start and stop of the playback library. It keeps the interfaces that the
// playback layers ask for (the maker's device manager, system manager, group
// manager) from InitRewindcore to UninitRewindcore; they stay the caller's and
// must outlive UninitRewindcore. Thread-safe.
//
// Commands of the library's objects answer false on failure and leave the
// reason as the last error (Foundry::Error) under the device SDK's source:
// one of the codes below, or the code a test scripted for the command in the
// simulated site. Notices carry the same codes with the error module
// kErrorModuleSDK.
namespace Rewindcore {

constexpr std::int32_t kErrorModuleSDK = 1;

constexpr std::int32_t kErrorNotEnabled = 3001;      // no camera and files are set
constexpr std::int32_t kErrorNotPlaying = 3002;      // the command needs a running playback
constexpr std::int32_t kErrorNoRecording = 3003;     // no recording at or after the time asked for
constexpr std::int32_t kErrorBusy = 3004;            // the same work is under way already
constexpr std::int32_t kErrorFileWrite = 3005;       // a snapshot or clip file could not be written
constexpr std::int32_t kErrorChannelOffline = 3006;  // the channel is offline or its device logged out
constexpr std::int32_t kErrorUnknownChannel = 3007;  // the site has no channel of the camera
constexpr std::int32_t kErrorSpeedLimit = 3008;      // the speed is at its limit
constexpr std::int32_t kErrorStreamKey = 3009;       // the stream is encrypted and the key missing or wrong
constexpr std::int32_t kErrorNoSound = 3010;         // reverse playback has no sound
constexpr std::int32_t kErrorUnknownStream = 3011;   // no playback runs under the stream handle
constexpr std::int32_t kErrorUnknownTag = 3012;      // the index names no tag of the search
constexpr std::int32_t kErrorNoClip = 3013;          // no clip is being recorded
constexpr std::int32_t kErrorBadArgument = 3014;     // an argument missing or out of its range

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

// Where snapshots and clips go.
struct SaveFolders
{
    std::string strSnapshotFolder;
    std::string strClipFolder;
    bool bBmpSnapshots = false;
};

// The folders named here win while set; otherwise the client's system
// configuration names them while the library is started, and without either
// there is nowhere to save. A test, or a tool that runs the library without
// the client, names them here.
void SetSaveFolders(std::optional<SaveFolders> folders);
SaveFolders CurrentSaveFolders();

// The same digest as the live-view library's: SHA-256 applied iRounds times,
// as Base64; nonzero on success, 0, logged, for fewer than one round.
using Livecore::SHAEncrypt;
using Livecore::SourceInfo;
using Livecore::TargeInfo;

}  // namespace Rewindcore
