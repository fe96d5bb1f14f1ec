#include "SimulatedSite/DeviceConfig.h"

#include "SimulatedSite/ConfigStore.h"
#include "SimulatedSite/DeviceConfigDefaults.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <thread>

namespace simsite {

namespace {

// Read command, write command, bytes (and whether a size word leads them).
constexpr ConfigBlockKind kConfigBlocks[] = {
    {431, 432, 24, false},  // device time
    {1004, 1005, 508},      // record schedule, older form (a view of the record schedule)
    {1006, 1007, 25348},    // the recorder's own accounts
    {1008, 1009, 2620},     // record schedule
    {1026, 1027, 280},      // alarm-output settings, per output index
    {1028, 1029, 1372},     // video output, channel -1
    {1052, 1053, 1284},     // IP alarm-output list, older form, channel 0
    {1002, 1003, 7752},     // channel picture configuration (its name at 4), per channel
    {1054, 1055, 4760},     // hard disks
    {1062, 1063, 50792},    // IP channels, per group of 64
    {1100, 1101, 180},      // device record
    {1107, 1106, 76},       // zero-channel zoom (read 1107, written 1106)
    {1050, 1051, 2564},     // IP parameters, older form (its IP alarm inputs), channel 0
    {1240, 1241, 2340},     // holiday plan
    {1242, 1243, 276},      // motion holiday schedule
    {1244, 1245, 276},      // video-loss holiday schedule
    {1246, 1247, 276},      // tampering holiday schedule
    {1248, 1249, 276},      // alarm-input holiday schedule, per input number
    {1250, 1251, 276},      // alarm-output holiday schedule, per output index
    {1252, 1253, 92},       // holiday record schedule
    {1278, 1279, 160},      // disk quota
    {1280, 1281, 1840},     // capture settings
    {1282, 1283, 596},      // capture schedule
    {1290, 1291, 456},      // storage-server switches
    {3209, 3210, 15332},    // auxiliary alarms
    {3287, 3288, 128},      // PTZ lock
    {3352, 3353, 892},      // face detection
    {3356, 3357, 956},      // scene change
    {3360, 3361, 1440},     // line crossing
    {3362, 3363, 1696},     // intrusion
    {3364, 3365, 364},      // defocus
    {3366, 3367, 920},      // audio exception
    {5052, 5051, 31876},    // VCA detection
    {6013, 6014, 1028},     // record status of a channel group
    {6118, 6119, 36},       // CABAC
    {6179, 6180, 77140},    // picture configuration
    {6181, 6182, 31920},    // alarm input, per input number
    {6183, 6184, 164104},   // IP alarm-input list, channel 0
    {6185, 6186, 164104},   // IP alarm-output list, channel 0
    {6355, 6356, 52},       // help-call station's microphone volume, channel 1
    {6369, 6370, 52},       // help-call station's loudspeaker volume, channel 1
    {2228, 2229, 1292},     // help-call station's outputs (lamp, lock, siren), channel -1
    {16004, 16005, 264},    // help-call station's ring time, channel -1
    {2214, 2215, 520},      // help-call station's call-wait time (a standard configuration)
    // Device-wide parameter blocks.
    {100, 101, 132},           // device record, older form
    {128, 129, 68},            // time zone and daylight saving time
    {134, 135, 108},           // FTP
    {224, 225, 80, false},     // NTP
    {230, 231, 1156},          // NFS
    {305, kNoWrite, 1048},     // Wi-Fi access points
    {307, 306, 296},           // Wi-Fi (written with the lower command)
    {309, 308, 8},             // Wi-Fi work mode
    {1000, 1001, 1956},        // network
    {1010, 1011, 1900, false}, // DDNS
    {1012, 1013, 564},         // e-mail
    {1024, 1025, 1020},        // alarm-input settings, older form, per input number
    {1036, 1037, 492},         // RS-232
    {1038, 1039, 5508},        // network disks
    {1056, 6193, 33996},       // disk groups, per group
    {1060, 1061, 10660},       // IP parameters
    {1102, 1103, 48},          // zero channel, channel 1
    {1104, 1105, 288},         // zero-channel preview
    {1114, 1115, 320},         // SNMP
    {1130, 1131, 2364},        // matrix exception alarms, channel 65535
    {1134, 1135, 48},          // RAID adapter
    {1161, 1162, 3848},        // multi-network
    {1183, 1182, 728},         // alarm-host zone, per zone (written with the lower command)
    {1254, 1255, 1000},        // network bonding
    {3218, 3219, 36},          // WPS
    {3221, kNoWrite + 1, 44},      // device PIN
    {6001, 6002, 40},          // disk RAID
    {6005, 6006, 12},          // synchronisation
    {kNoRead, 6008, 68},       // an IP camera's password, per channel
    {6009, kNoWrite + 2, 52},      // resource usage
    {kNoRead + 1, 6012, 276},  // an IP camera's network, per channel
    {6103, 6104, 108},         // second FTP
    {6109, 6110, 68},          // draw-frame disk quota
    {6114, 6115, 272},         // PoE
    {6116, 6117, 812},         // custom protocol, per protocol 1 to 16
    {6120, 6121, 148},         // eSATA and miniSAS use
    {6177, 6178, 530824},      // exception handling, any channel
    {6187, kNoWrite + 3, 536584},  // device users, per page
    {155649, 155650, 68},      // menu output mode
    // The blocks of the calls that take no command (kFunctionBlocks).
    {kRtspBlock, kRtspBlock + kFunctionWrite, 60},
    {kScaleBlock, kScaleBlock + kFunctionWrite, 20},
    {kIPCProtoListBlock, kNoWrite + 4, 1016},
    {kAtmFrameBlock, kAtmFrameBlock + kFunctionWrite, 2084},
    {kAtmProtocolBlock, kNoWrite + 5, 36920},
    {kPhysicalDiskBlock, kNoWrite + 6, 2760},
    {kArrayListBlock, kNoWrite + 7, 1544},
    {kVirtualDiskBlock, kNoWrite + 8, 33800},
    {kArraySpaceBlock, kNoWrite + 9, 2052},
};

constexpr std::array<ConfigBlockKind, 4 * kStdConfigEvents> MakeStdConfigBlocks()
{
    std::array<ConfigBlockKind, 4 * kStdConfigEvents> kinds{};
    for (std::uint32_t event = 0; event < kStdConfigEvents; ++event) {
        const std::uint32_t base = kStdConfigFirstBase + kStdConfigBaseStep * event;
        kinds[4 * event] = {base + kStdEventOffset, base + kStdEventOffset + 1, 1320, true};
        kinds[4 * event + 1] = {base + kStdRegionOffset, base + kStdRegionOffset + 1, 148, false};
        kinds[4 * event + 2] = {base + kStdTriggerOffset, base + kStdTriggerOffset + 1, 31180, true};
        kinds[4 * event + 3] = {base + kStdScheduleOffset, base + kStdScheduleOffset + 1, 388, true};
    }
    return kinds;
}

constexpr std::array<ConfigBlockKind, 4 * kStdConfigEvents> kStdConfigBlocks = MakeStdConfigBlocks();

template <class Match>
const ConfigBlockKind* FindBlock(Match match)
{
    const auto found = std::find_if(std::begin(kConfigBlocks), std::end(kConfigBlocks), match);
    if (found != std::end(kConfigBlocks))
        return found;
    const auto standard = std::find_if(kStdConfigBlocks.begin(), kStdConfigBlocks.end(), match);
    return standard == kStdConfigBlocks.end() ? nullptr : &*standard;
}

// Byte 4 of the lock record: 1 while the lock is held.
constexpr std::size_t kLockByte = 4;
// The electric lock's byte of a help-call station's outputs.
constexpr std::size_t kStationLockByte = 5;

// Forgets every entry of a map keyed first by device.
template <class Map>
void EraseDevice(Map& map, const std::string& device)
{
    for (auto entry = map.begin(); entry != map.end();) {
        if (std::get<0>(entry->first) == device)
            entry = map.erase(entry);
        else
            ++entry;
    }
}

}  // namespace

const ConfigBlockKind* FindConfigBlockByRead(std::uint32_t command)
{
    return FindBlock([command](const ConfigBlockKind& kind) { return kind.readCommand == command; });
}

const ConfigBlockKind* FindConfigBlockByWrite(std::uint32_t command)
{
    return FindBlock([command](const ConfigBlockKind& kind) { return kind.writeCommand == command; });
}

const ConfigBlockKind* FindConfigBlock(std::uint32_t command)
{
    const ConfigBlockKind* kind = FindConfigBlockByRead(command);
    return kind ? kind : FindConfigBlockByWrite(command);
}

std::optional<std::uint32_t> StdConfigRecord(std::uint32_t command)
{
    const std::uint32_t last = kStdConfigFirstBase + kStdConfigBaseStep * kStdConfigEvents;
    if (command < kStdConfigFirstBase || command >= last)
        return std::nullopt;
    const std::uint32_t offset = (command - kStdConfigFirstBase) % kStdConfigBaseStep;
    if (offset > kStdScheduleOffset + 1)
        return std::nullopt;
    return offset & ~1u;
}

CDeviceConfig::CDeviceConfig() = default;
CDeviceConfig::~CDeviceConfig() = default;

void CDeviceConfig::SetDescriber(Describer describer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_describer = std::move(describer);
}

int CDeviceConfig::KeptChannel(std::uint32_t readCommand, int channel)
{
    return readCommand == kDeviceRecordBlock ? -1 : channel;
}

std::optional<std::vector<std::uint8_t>> CDeviceConfig::Stored(const std::string& device, std::uint32_t readCommand,
                                                               int channel, int group) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapBlocks.find(ConfigKey(device, readCommand, KeptChannel(readCommand, channel), group));
    if (found == m_mapBlocks.end())
        return std::nullopt;
    std::vector<std::uint8_t> bytes = found->second;
    if (readCommand == kStationOutputsBlock && !StationLockOpenNTS(device, bytes))
        bytes[kStationLockByte] = 0;
    return bytes;
}

bool CDeviceConfig::StationLockOpenNTS(const std::string& device, const std::vector<std::uint8_t>& outputs) const
{
    const auto opened = m_mapStationLockOpenedMs.find(device);
    return outputs[kStationLockByte] == 1 && opened != m_mapStationLockOpenedMs.end() &&
           NowMsNTS() - opened->second < std::int64_t(m_stationLockSeconds) * 1000;
}

// The open duration runs from the write that opens a closed lock.
void CDeviceConfig::NoteStationLockNTS(const std::string& device, const std::vector<std::uint8_t>* before,
                                       const std::vector<std::uint8_t>& outputs)
{
    const bool wasOpen = before && StationLockOpenNTS(device, *before);
    if (outputs[kStationLockByte] != 1)
        m_mapStationLockOpenedMs.erase(device);
    else if (!wasOpen)
        m_mapStationLockOpenedMs[device] = NowMsNTS();
}

std::int64_t CDeviceConfig::NowMsNTS() const
{
    if (m_nowMs)
        return m_nowMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void CDeviceConfig::SetStationLockSeconds(int seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stationLockSeconds = seconds;
}

void CDeviceConfig::SetClock(std::function<std::int64_t()> nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nowMs = std::move(nowMs);
}

std::optional<std::vector<std::uint8_t>> CDeviceConfig::DefaultFor(const ConfigBlockKind& kind,
                                                                   const std::string& device,
                                                                   const DeviceInfo* description, int channel,
                                                                   int group) const
{
    std::optional<std::vector<std::uint8_t>> bytes = MakeDefaultBlock(kind, description, channel);
    if (!bytes)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto initial =
        m_mapInitial.find(ConfigKey(device, kind.readCommand, KeptChannel(kind.readCommand, channel), group));
    if (initial != m_mapInitial.end()) {
        for (const auto& [offset, value] : initial->second)
            (*bytes)[offset] = value;
    }
    return bytes;
}

// The describer runs outside the lock: it asks the site, whose own lock is
// held while the site resets this store.
std::optional<std::vector<std::uint8_t>> CDeviceConfig::Read(const std::string& device, std::uint32_t readCommand,
                                                             int channel, int group) const
{
    const ConfigBlockKind* kind = FindConfigBlockByRead(readCommand);
    if (!kind)
        return std::nullopt;
    if (std::optional<std::vector<std::uint8_t>> stored = Stored(device, readCommand, channel, group))
        return stored;
    Describer describer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        describer = m_describer;
    }
    const std::optional<DeviceInfo> description = describer ? describer(device) : std::nullopt;
    return DefaultFor(*kind, device, description ? &*description : nullptr, channel, group);
}

std::optional<std::vector<std::uint8_t>> CDeviceConfig::Read(const DeviceInfo& device, std::uint32_t readCommand,
                                                             int channel, int group) const
{
    const ConfigBlockKind* kind = FindConfigBlockByRead(readCommand);
    if (!kind)
        return std::nullopt;
    if (std::optional<std::vector<std::uint8_t>> stored = Stored(device.guid, readCommand, channel, group))
        return stored;
    return DefaultFor(*kind, device.guid, &device, channel, group);
}

bool CDeviceConfig::Write(const std::string& device, std::uint32_t readCommand, int channel,
                          std::vector<std::uint8_t> bytes)
{
    return Write(device, readCommand, channel, 0, std::move(bytes));
}

bool CDeviceConfig::Write(const std::string& device, std::uint32_t readCommand, int channel, int group,
                          std::vector<std::uint8_t> bytes)
{
    const ConfigBlockKind* kind = FindConfigBlockByRead(readCommand);
    if (!kind || bytes.size() != kind->size)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::optional<std::vector<std::uint8_t>> before;
    if (!KeepNTS(ConfigKey(device, readCommand, KeptChannel(readCommand, channel), group), bytes, before))
        return false;
    if (readCommand == kPtzLockBlock) {
        if (bytes[kLockByte] == 1)
            m_mapLockLeft[{device, channel}] = m_lockSeconds;
        else
            m_mapLockLeft.erase({device, channel});
    }
    if (readCommand == kStationOutputsBlock)
        NoteStationLockNTS(device, before ? &*before : nullptr, bytes);
    return true;
}

bool CDeviceConfig::KeepNTS(const ConfigKey& key, const std::vector<std::uint8_t>& bytes,
                            std::optional<std::vector<std::uint8_t>>& before)
{
    const auto found = m_mapBlocks.find(key);
    if (found != m_mapBlocks.end())
        before = found->second;
    m_mapBlocks[key] = bytes;
    if (!m_pStore || m_pStore->Save(m_mapBlocks))
        return true;
    if (before)
        m_mapBlocks[key] = *before;
    else
        m_mapBlocks.erase(key);
    return false;
}

bool CDeviceConfig::SetInitial(const std::string& device, std::uint32_t readCommand, int channel, int group,
                               ConfigPatch patch)
{
    const ConfigBlockKind* kind = FindConfigBlockByRead(readCommand);
    if (!kind || (!patch.empty() && patch.rbegin()->first >= kind->size))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    ConfigPatch& initial = m_mapInitial[ConfigKey(device, readCommand, KeptChannel(readCommand, channel), group)];
    for (const auto& [offset, value] : patch)
        initial[offset] = value;
    return true;
}

void CDeviceConfig::SetStatus(const std::string& device, std::uint32_t readCommand, int channel, std::uint32_t status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapStatus[Key(device, readCommand, channel)] = status;
}

std::uint32_t CDeviceConfig::Status(const std::string& device, std::uint32_t readCommand, int channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapStatus.find(Key(device, readCommand, channel));
    return found == m_mapStatus.end() ? 0 : found->second;
}

void CDeviceConfig::SetFault(const std::string& device, std::uint32_t command, const ConfigFault& fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapFaults[{device, command}] = fault;
}

void CDeviceConfig::ClearFault(const std::string& device, std::uint32_t command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapFaults.erase({device, command});
}

std::optional<ConfigFault> CDeviceConfig::Fault(const std::string& device, std::uint32_t command) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::uint32_t listed : {command, kEveryConfigCommand}) {
        const auto found = m_mapFaults.find({device, listed});
        if (found != m_mapFaults.end())
            return found->second;
    }
    return std::nullopt;
}

void CDeviceConfig::SetPause(Pause pause)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pause = std::move(pause);
}

void CDeviceConfig::Wait(int milliseconds) const
{
    if (milliseconds <= 0)
        return;
    Pause pause;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pause = m_pause;
    }
    if (pause)
        pause(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void CDeviceConfig::Reboot(const std::string& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_mapReboots[device];
}

int CDeviceConfig::RebootCount(const std::string& device) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapReboots.find(device);
    return found == m_mapReboots.end() ? 0 : found->second;
}

bool CDeviceConfig::RestoreFactory(const std::string& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto restored = m_mapBlocks;
    EraseDevice(restored, device);
    if (m_pStore && !m_pStore->Save(restored))
        return false;
    m_mapBlocks = std::move(restored);
    EraseDevice(m_mapLockLeft, device);
    return true;
}

void CDeviceConfig::SetPtzLockSeconds(int seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lockSeconds = seconds;
}

int CDeviceConfig::PtzLockLeft(const std::string& device, int channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapLockLeft.find({device, channel});
    return found == m_mapLockLeft.end() ? 0 : found->second;
}

int CDeviceConfig::TickPtzLock(const std::string& device, int channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapLockLeft.find({device, channel});
    if (found == m_mapLockLeft.end())
        return 0;
    if (--found->second > 0)
        return found->second;
    m_mapLockLeft.erase(found);
    const auto record = m_mapBlocks.find(ConfigKey(device, kPtzLockBlock, channel, 0));
    if (record != m_mapBlocks.end()) {
        record->second[kLockByte] = 0;
        if (m_pStore)
            m_pStore->Save(m_mapBlocks);
    }
    return 0;
}

void CDeviceConfig::SetLockTickMs(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lockTickMs = milliseconds;
}

int CDeviceConfig::LockTickMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lockTickMs;
}

void CDeviceConfig::SetAudioLevelTickMs(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_audioLevelTickMs = milliseconds;
}

int CDeviceConfig::AudioLevelTickMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_audioLevelTickMs;
}

void CDeviceConfig::SetAbility(const std::string& device, std::uint32_t abilityType, int channel,
                               std::vector<std::uint8_t> reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapAbilities[Key(device, abilityType, channel)] = std::move(reply);
}

std::optional<std::vector<std::uint8_t>> CDeviceConfig::Ability(const std::string& device, std::uint32_t abilityType,
                                                                int channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapAbilities.find(Key(device, abilityType, channel));
    return found == m_mapAbilities.end() ? std::nullopt : std::optional<std::vector<std::uint8_t>>(found->second);
}

bool CDeviceConfig::AttachStore(const std::string& path)
{
    auto store = std::make_unique<CConfigStore>(path);
    CConfigStore::Blocks blocks;
    const bool usable = store->Load(blocks);
    std::lock_guard<std::mutex> lock(m_mutex);
    // A store that is not usable stays: every write then answers that it is not kept.
    if (usable)
        m_mapBlocks = std::move(blocks);
    m_pStore = std::move(store);
    return usable;
}

void CDeviceConfig::DetachStore()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pStore.reset();
}

void CDeviceConfig::ForgetSiteFile()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pStore.reset();
    m_mapInitial.clear();
    m_mapFaults.clear();
}

void CDeviceConfig::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pStore.reset();
    m_mapBlocks.clear();
    m_mapInitial.clear();
    m_mapAbilities.clear();
    m_mapStatus.clear();
    m_mapFaults.clear();
    m_mapReboots.clear();
    m_mapLockLeft.clear();
    m_lockSeconds = kDefaultLockSeconds;
    m_mapStationLockOpenedMs.clear();
    m_stationLockSeconds = kDefaultStationLockSeconds;
    m_lockTickMs = 1000;
    m_audioLevelTickMs = 20;
}

}  // namespace simsite
