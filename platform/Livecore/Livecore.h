#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

// Failed commands of the library's objects leave one of these codes as the
// last error (Foundry::Error), under the device SDK's module; states carry
// them with the same module.
constexpr std::int32_t kErrorModuleSDK = 1;

constexpr std::int32_t kErrorNotPreviewing = 3101;   // the command needs a running preview
constexpr std::int32_t kErrorNoSource = 3102;        // no camera is bound
constexpr std::int32_t kErrorNoWindow = 3103;        // no window to show the picture in
constexpr std::int32_t kErrorNoPicture = 3104;       // the stream has shown no picture yet
constexpr std::int32_t kErrorFileWrite = 3105;       // a snapshot or record file could not be written
constexpr std::int32_t kErrorChannelOffline = 3106;  // the channel is offline or disabled
constexpr std::int32_t kErrorUnknownChannel = 3107;  // the site has no channel of the camera
constexpr std::int32_t kErrorStreamKey = 3108;       // the stream is encrypted and the key missing or wrong
constexpr std::int32_t kErrorNoDiskSpace = 3109;     // the record folder's disk is nearly full
constexpr std::int32_t kErrorBadArgument = 3110;     // an argument out of its range

// Where snapshots and recordings go.
struct SaveFolders
{
    std::string strSnapshotFolder;
    std::string strRecordFolder;
    bool bBmpSnapshots = false;
};

// The folders named here win while set; otherwise the client's system
// configuration names them while the library is started, and without either
// there is nowhere to save. A test, or a tool that runs the library without
// the client, names them here.
void SetSaveFolders(std::optional<SaveFolders> folders);
SaveFolders CurrentSaveFolders();
// The folders the system configuration of systemManager names; none without
// a configuration. The playback library reads its folders here too.
SaveFolders ConfiguredSaveFolders(const corvane::ISystemManager* systemManager);

// The text a digest is made of, and the digest: SHA-256 applied iRounds times
// (each round over the previous digest), as Base64.
struct SourceInfo
{
    std::string strText;
};

struct TargeInfo
{
    std::string strDigest;
};

// Nonzero on success; 0 for fewer than one round.
int SHAEncrypt(TargeInfo& target, const SourceInfo& source, int iRounds);

}  // namespace Livecore
