#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "SimulatedSite/SiteRecords.h"

namespace simsite {

class CConfigStore;

// A configuration block a device keeps: the command that reads it, the one
// that writes it, its size in bytes (size word included) and whether it
// begins with that size word.
struct ConfigBlockKind
{
    std::uint32_t readCommand = 0;
    std::uint32_t writeCommand = 0;
    std::uint32_t size = 0;
    bool sizeWord = true;
};

// The block kinds the devices of the site keep, one per channel (channel -1
// for the whole device) and channel group. Null for a command that reads or
// writes none.
const ConfigBlockKind* FindConfigBlockByRead(std::uint32_t command);
const ConfigBlockKind* FindConfigBlockByWrite(std::uint32_t command);
// The kind a read or a write command names.
const ConfigBlockKind* FindConfigBlock(std::uint32_t command);

// Read commands of the blocks whose contents the site gives a meaning to.
inline constexpr std::uint32_t kRecordScheduleBlock = 1008;  // 2,620 bytes
inline constexpr std::uint32_t kHolidayRecordBlock = 1252;   // 92 bytes
// The device clock as last set: six 32-bit values, year to second (channel 0).
inline constexpr std::uint32_t kDeviceTimeBlock = 431;     // 24 bytes
// A zero channel's zoom, 76 bytes: the zoomed point (floats at 4 and 8), the
// zoom state (12, 1 zoomed) and the layout (13, 0 a single pane).
inline constexpr std::uint32_t kZeroChannelZoomBlock = 1107;
inline constexpr std::size_t kZeroChannelLayoutOffset = 13;
// The device record, 180 bytes, one per device: channels 0 and -1 name it alike.
inline constexpr std::uint32_t kDeviceRecordBlock = 1100;
// The device's serial number in its record: 48 bytes from byte 44.
inline constexpr std::size_t kDeviceRecordSerial = 44;
inline constexpr std::size_t kDeviceRecordSerialWidth = 48;
// The network (1,956 bytes), DDNS (1,900) and NTP (80) records, channel -1.
// DDNS and NTP begin with their fields, not with a size word.
inline constexpr std::uint32_t kNetworkBlock = 1000;
inline constexpr std::uint32_t kDDNSBlock = 1010;
inline constexpr std::uint32_t kNtpBlock = 224;
inline constexpr std::uint32_t kIPChannelBlock = 1062;     // 50,792 bytes, the channel is the group number
// A channel's picture configuration, 7,752 bytes, per channel number: its name at 4 (32 bytes).
inline constexpr std::uint32_t kChannelPictureBlock = 1002;
// A storage server's switches of one channel, 456 bytes: byte 68 is set
// while the server keeps the additional information (statistics) of the camera it records.
inline constexpr std::uint32_t kStorageSwitchBlock = 1290;
// A help-call station's blocks: its two volumes (the volume at 4), its
// outputs (lamp 4, lock 5, siren 6), its ring time (kind 5 at 4, the time at
// 12) and its call-wait time (at 6).
inline constexpr std::uint32_t kStationVolumeInBlock = 6355;
inline constexpr std::uint32_t kStationVolumeOutBlock = 6369;
inline constexpr std::uint32_t kStationOutputsBlock = 2228;
inline constexpr std::uint32_t kStationRingTimeBlock = 16004;
// How long a help-call station rings before it gives up and ends a call
// nobody answered, in seconds; its ring-time record reports it.
inline constexpr int kStationRingOutSeconds = 60;
inline constexpr std::uint32_t kStationCallWaitBlock = 2214;
inline constexpr std::uint32_t kIPAlarmOutputBlock = 6185;     // 164,104 bytes, channel 0
inline constexpr std::uint32_t kIPAlarmOutputV30Block = 1052;  // 1,284 bytes, channel 0
inline constexpr std::uint32_t kAlarmOutputBlock = 1026;       // 280 bytes, the channel is the output index
// An alarm input, 31,920 bytes, the channel is the input number: its name
// (bytes 4 to 35), alarm status (36), enable (37), handle type (40), linked
// outputs and record channels.
inline constexpr std::uint32_t kAlarmInputBlock = 6181;
// An alarm host's zone, 728 bytes, the channel is the zone number: its name
// (bytes 4 to 35), zone type (38), relay (156, a byte per relay) and siren
// (668, a byte per siren) linkage.
inline constexpr std::uint32_t kZoneBlock = 1183;
inline constexpr std::uint32_t kAlarmInputHolidayBlock = 1248;  // 276 bytes, per input number
inline constexpr std::uint32_t kIPParametersV30Block = 1050;    // 2,564 bytes, channel 0
inline constexpr std::uint32_t kAuxAlarmBlock = 3209;           // 15,332 bytes, per channel
inline constexpr std::uint32_t kFaceDetectionBlock = 3352;      // 892 bytes, per channel and group
inline constexpr std::uint32_t kTraversePlaneBlock = 3360;      // 1,440 bytes, per channel, group and rule
inline constexpr std::uint32_t kIntrusionBlock = 3362;          // 1,696 bytes, per channel, group and rule
inline constexpr std::uint32_t kPictureBlock = 6179;            // 77,140 bytes, per channel
inline constexpr std::uint32_t kPictureMotionOffset = 33788;    // where the motion part begins
// A recorder's user configuration, 25,348 bytes, the same on every channel:
// 32 account entries of 792 bytes from byte 4, filled from the device's
// accounts (name at 0, password at 32, the local and remote right flags at
// 48 and 80, eight per-channel right arrays of 64 bytes from 112, priority at 774).
inline constexpr std::uint32_t kRecorderUserBlock = 1006;
inline constexpr std::size_t kRecorderUserEntries = 32;
inline constexpr std::size_t kRecorderUserEntrySize = 792;
// A PTZ channel's lock record, 128 bytes: byte 4 is 1 while the lock is held.
inline constexpr std::uint32_t kPtzLockBlock = 3287;

// A storage server's disk quota, 160 bytes (channel 255): the picture,
// record and additional-information ratios in percent at 28, 76 and 124.
inline constexpr std::uint32_t kDiskQuotaBlock = 1278;
// Hard disks, 4,760 bytes (channel -1): the count at 4, 144-byte entries
// from 8 with the disk number first.
inline constexpr std::uint32_t kHardDiskBlock = 1054;
// A storage server's record status of a 64-channel group, 1,028 bytes (the
// channel is the group): 16 bytes a channel from 4, valid, channel number
// (16-bit at 2), related disk (32-bit at 4).
inline constexpr std::uint32_t kRecordStatusBlock = 6013;
// A channel's capture schedule (596 bytes) and capture settings (1,840).
inline constexpr std::uint32_t kCaptureScheduleBlock = 1282;
inline constexpr std::uint32_t kCaptureSettingsBlock = 1280;
// The exception handling of a device, 530,824 bytes, on any channel.
inline constexpr std::uint32_t kExceptionBlock = 6177;

// Blocks that no command reads or writes take a command of these ranges
// (each its own) for the read or write they lack.
inline constexpr std::uint32_t kNoRead = 0xFFFD0000;
inline constexpr std::uint32_t kNoWrite = 0xFFFD1000;
// The blocks of the SDK calls that take no command, under commands of
// their own; a block's write command is its read command + kFunctionWrite.
inline constexpr std::uint32_t kFunctionWrite = 0x100;
inline constexpr std::uint32_t kRtspBlock = 0xFFFE0001;
inline constexpr std::uint32_t kScaleBlock = 0xFFFE0002;
inline constexpr std::uint32_t kIPCProtoListBlock = 0xFFFE0003;
inline constexpr std::uint32_t kAtmFrameBlock = 0xFFFE0004;
inline constexpr std::uint32_t kAtmProtocolBlock = 0xFFFE0005;
inline constexpr std::uint32_t kPhysicalDiskBlock = 0xFFFE0006;
inline constexpr std::uint32_t kArrayListBlock = 0xFFFE0007;
inline constexpr std::uint32_t kVirtualDiskBlock = 0xFFFE0008;
inline constexpr std::uint32_t kArraySpaceBlock = 0xFFFE0009;

// The standard-configuration events: eight events, each with four records
// read by base + 0, 2, 4, 6 and written by the command after. The region
// record is kept per channel and region id (as the group).
inline constexpr std::uint32_t kStdConfigFirstBase = 3503;
inline constexpr std::uint32_t kStdConfigBaseStep = 9;
inline constexpr std::uint32_t kStdConfigEvents = 8;
inline constexpr std::uint32_t kStdEventOffset = 0;     // 1,320 bytes
inline constexpr std::uint32_t kStdRegionOffset = 2;    // 148 bytes, no size word
inline constexpr std::uint32_t kStdTriggerOffset = 4;   // 31,180 bytes
inline constexpr std::uint32_t kStdScheduleOffset = 6;  // 388 bytes
// The record (one of the offsets above) a standard-configuration read or
// write command names; nullopt for any other command.
std::optional<std::uint32_t> StdConfigRecord(std::uint32_t command);

// The fault commands under which a device answers a reboot and a restore
// of its factory configuration.
inline constexpr std::uint32_t kRebootCommand = 0xFFFF0001;
inline constexpr std::uint32_t kRestoreCommand = 0xFFFF0002;

// A record a device keeps per rule (the rule ID of a grouped call; 0 the
// whole channel) lives under the store group RuleGroup(group, rule).
inline constexpr int kRuleGroupStride = 1 << 16;
inline constexpr int kMaxChannelGroup = kRuleGroupStride - 1;
constexpr int RuleGroup(int group, int rule)
{
    return group + rule * kRuleGroupStride;
}

// Where a block lives: device GUID, read command, channel and channel group
// (0 for every call but the grouped ones).
using ConfigKey = std::tuple<std::string, std::uint32_t, int, int>;

// Bytes laid over a block's default: offset -> value.
using ConfigPatch = std::map<std::size_t, std::uint8_t>;

// How a device answers one configuration command: it takes delayMs first,
// then fails with errorCode as the SDK's last error (0: it answers as usual).
struct ConfigFault
{
    std::uint32_t errorCode = 0;
    int delayMs = 0;
};

// SetFault's command for every configuration command of the device.
inline constexpr std::uint32_t kEveryConfigCommand = 0;

// The configuration blocks of the site's devices, by device GUID, read
// command, channel and group. A block nobody wrote reads as its default laid
// over with the initial bytes the site file gives: zeros with the size word,
// except where the site gives a block a meaning from the device's
// description (see DeviceConfigDefaults.h). A test scripts a status word per
// block for the multi-channel calls, how a device answers a command, and the
// devices' ability replies, and counts reboots. With a store attached every
// written block is kept in a file as well. Thread-safe.
class CDeviceConfig
{
public:
    // The device of a GUID as the site describes it; nullopt when none is.
    using Describer = std::function<std::optional<DeviceInfo>(const std::string& guid)>;
    // Waits the milliseconds of a fault's delay.
    using Pause = std::function<void(int milliseconds)>;

    CDeviceConfig();
    ~CDeviceConfig();
    CDeviceConfig(const CDeviceConfig&) = delete;
    CDeviceConfig& operator=(const CDeviceConfig&) = delete;

    // How the defaults learn the device's channels, outputs and type; a
    // device nobody describes gets the plain defaults.
    void SetDescriber(Describer describer);

    // The block as the device keeps it; nullopt for an unknown kind, or for
    // an IP channel group the described device does not have.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& device, std::uint32_t readCommand, int channel,
                                                  int group = 0) const;
    // The same for the device as described, whatever its GUID (the SDK's
    // view of a logged-in device, which may have none).
    std::optional<std::vector<std::uint8_t>> Read(const DeviceInfo& device, std::uint32_t readCommand, int channel,
                                                  int group = 0) const;
    // False, changing nothing, for an unknown kind or bytes of another size,
    // or when the store cannot keep the block (a device-SDK call then answers
    // kStateNotKept).
    bool Write(const std::string& device, std::uint32_t readCommand, int channel, std::vector<std::uint8_t> bytes);
    bool Write(const std::string& device, std::uint32_t readCommand, int channel, int group,
               std::vector<std::uint8_t> bytes);

    // Bytes the block shows until somebody writes it; false for an unknown
    // kind or an offset past the block.
    bool SetInitial(const std::string& device, std::uint32_t readCommand, int channel, int group, ConfigPatch patch);

    // The status word a multi-channel call reports for the block; 0 (success) until set.
    void SetStatus(const std::string& device, std::uint32_t readCommand, int channel, std::uint32_t status);
    std::uint32_t Status(const std::string& device, std::uint32_t readCommand, int channel) const;

    // How the device answers a read or write command (kEveryConfigCommand:
    // every one it has no fault of its own for), until cleared or reset.
    void SetFault(const std::string& device, std::uint32_t command, const ConfigFault& fault);
    void ClearFault(const std::string& device, std::uint32_t command);
    std::optional<ConfigFault> Fault(const std::string& device, std::uint32_t command) const;
    // Waits as a fault's delay says; sleeps the calling thread unless a test
    // gave another pause. A reset keeps the pause: it is wiring.
    void SetPause(Pause pause);
    void Wait(int milliseconds) const;

    void Reboot(const std::string& device);
    int RebootCount(const std::string& device) const;
    // The factory configuration: every block written to the device reads as
    // its default again (the site file's initial bytes included). False,
    // changing nothing, when the store cannot keep that.
    bool RestoreFactory(const std::string& device);

    // A PTZ lock written (lock byte 1 in the lock record) holds for the lock
    // time in seconds (180 until set); writing the unlock releases it.
    void SetPtzLockSeconds(int seconds);
    // The seconds left of the channel's lock; 0 when none is held.
    int PtzLockLeft(const std::string& device, int channel) const;
    // One second of the lock passes: the seconds left after it; at 0 the
    // lock is released and the lock record shows it unlocked.
    int TickPtzLock(const std::string& device, int channel);
    // A help-call station's electric lock, opened (its byte in the outputs
    // block written 1), closes again once it has been open for the open
    // duration (5 s until set) on the clock; a lock found open without an
    // opening time (kept in the store by an earlier run) reads closed.
    void SetStationLockSeconds(int seconds);
    // The site's clock in milliseconds; the system clock until set. A reset keeps it.
    void SetClock(std::function<std::int64_t()> nowMs);

    // Milliseconds of real time a lock second takes for the SDK's countdown
    // (1,000 until set; a test sets 0 to run it at once).
    void SetLockTickMs(int milliseconds);
    int LockTickMs() const;
    // Milliseconds between two levels of a channel's audio input level
    // subscription (20 until set); 0: the channels stay silent and report
    // nothing, so that a test feeds the levels itself.
    void SetAudioLevelTickMs(int milliseconds);
    int AudioLevelTickMs() const;

    // What the device answers to an ability query of that type for the
    // channel (the bytes as the SDK hands them out); nullopt until a test or
    // the site file sets one: the device does not offer the ability.
    void SetAbility(const std::string& device, std::uint32_t abilityType, int channel, std::vector<std::uint8_t> reply);
    std::optional<std::vector<std::uint8_t>> Ability(const std::string& device, std::uint32_t abilityType,
                                                     int channel) const;

    // Keeps the written blocks in the file at path from now on: the blocks
    // it holds replace those written so far, and every write saves them all.
    // A damaged file is logged and put aside, and the devices start from
    // their defaults. False when the file is refused (StoreFile.h): the
    // blocks written so far stay, and every write fails from then on.
    bool AttachStore(const std::string& path);
    // Stops keeping; the file stays as it is.
    void DetachStore();

    // Forgets what a site file gave (initial bytes, faults) and detaches the
    // store; the blocks written so far stay.
    void ForgetSiteFile();
    // Forgets blocks, initial bytes, statuses, faults, reboots and abilities,
    // and detaches the store.
    void Reset();

private:
    using Key = std::tuple<std::string, std::uint32_t, int>;

    // The channel a block is kept under: -1 for a block of the whole device.
    static int KeptChannel(std::uint32_t readCommand, int channel);

    std::optional<std::vector<std::uint8_t>> Stored(const std::string& device, std::uint32_t readCommand, int channel,
                                                    int group) const;
    std::optional<std::vector<std::uint8_t>> DefaultFor(const ConfigBlockKind& kind, const std::string& device,
                                                        const DeviceInfo* description, int channel, int group) const;
    // Whether the station's lock, set in its outputs block, is still within
    // its open duration; callers hold m_mutex.
    bool StationLockOpenNTS(const std::string& device, const std::vector<std::uint8_t>& outputs) const;
    // Takes the block in and saves every block; false, the block as it was,
    // when the store cannot keep it. before: what the block held.
    bool KeepNTS(const ConfigKey& key, const std::vector<std::uint8_t>& bytes,
                 std::optional<std::vector<std::uint8_t>>& before);
    // The station's outputs block changes from before (null: never written).
    void NoteStationLockNTS(const std::string& device, const std::vector<std::uint8_t>* before,
                            const std::vector<std::uint8_t>& outputs);
    std::int64_t NowMsNTS() const;

    mutable std::mutex m_mutex;
    std::map<ConfigKey, std::vector<std::uint8_t>> m_mapBlocks;
    std::map<ConfigKey, ConfigPatch> m_mapInitial;
    std::map<Key, std::uint32_t> m_mapStatus;
    std::map<std::pair<std::string, std::uint32_t>, ConfigFault> m_mapFaults;
    std::map<std::string, int> m_mapReboots;
    std::map<std::pair<std::string, int>, int> m_mapLockLeft;
    static constexpr int kDefaultLockSeconds = 180;
    int m_lockSeconds = kDefaultLockSeconds;
    int m_lockTickMs = 1000;
    static constexpr int kDefaultStationLockSeconds = 5;
    int m_stationLockSeconds = kDefaultStationLockSeconds;
    std::map<std::string, std::int64_t> m_mapStationLockOpenedMs;
    std::function<std::int64_t()> m_nowMs;
    int m_audioLevelTickMs = 20;
    std::map<Key, std::vector<std::uint8_t>> m_mapAbilities;
    std::unique_ptr<CConfigStore> m_pStore;
    Describer m_describer;
    Pause m_pause;
};

}  // namespace simsite
