#include "SimulatedSite/DeviceConfig.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace simsite {

namespace {

// Read command, write command, bytes (and whether a size word leads them).
constexpr ConfigBlockKind kConfigBlocks[] = {
    {431, 432, 24, false},  // device time
    {1004, 1005, 508},      // record schedule, older form (a view of the record schedule)
    {1008, 1009, 2620},     // record schedule
    {1054, 1055, 4760},     // hard disks
    {1100, 1101, 180},      // device record
    {1240, 1241, 2340},     // holiday plan
    {1242, 1243, 276},      // motion holiday schedule
    {1244, 1245, 276},      // video-loss holiday schedule
    {1246, 1247, 276},      // tampering holiday schedule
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
};

template <class Match>
const ConfigBlockKind* FindBlock(Match match)
{
    const auto found = std::find_if(std::begin(kConfigBlocks), std::end(kConfigBlocks), match);
    return found == std::end(kConfigBlocks) ? nullptr : found;
}

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

// Every day recorded whole and continuously: the enable word, each day's
// whole-day flag with record type 0, and slot 0 from 00:00 to 24:00.
void FillAllDayRecording(std::vector<std::uint8_t>& bytes)
{
    PutWord(bytes, 4, 1);
    for (std::size_t day = 0; day < 7; ++day) {
        bytes[8 + 64 * day] = 1;
        bytes[456 + 288 * day + 2] = 24;
    }
}

// The holiday recorded whole and continuously.
void FillAllDayHoliday(std::vector<std::uint8_t>& bytes)
{
    bytes[4] = 1;
    bytes[8 + 2] = 24;
}

std::vector<std::uint8_t> DefaultBlock(const ConfigBlockKind& kind)
{
    std::vector<std::uint8_t> bytes(kind.size, 0);
    if (kind.sizeWord)
        PutWord(bytes, 0, kind.size);
    if (kind.readCommand == kRecordScheduleBlock)
        FillAllDayRecording(bytes);
    else if (kind.readCommand == kHolidayRecordBlock)
        FillAllDayHoliday(bytes);
    return bytes;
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

std::optional<std::vector<std::uint8_t>> CDeviceConfig::Read(const std::string& device, std::uint32_t readCommand,
                                                             int channel) const
{
    const ConfigBlockKind* kind = FindConfigBlockByRead(readCommand);
    if (!kind)
        return std::nullopt;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapBlocks.find(Key(device, readCommand, channel));
    return found == m_mapBlocks.end() ? DefaultBlock(*kind) : found->second;
}

bool CDeviceConfig::Write(const std::string& device, std::uint32_t readCommand, int channel,
                          std::vector<std::uint8_t> bytes)
{
    const ConfigBlockKind* kind = FindConfigBlockByRead(readCommand);
    if (!kind || bytes.size() != kind->size)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapBlocks[Key(device, readCommand, channel)] = std::move(bytes);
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

void CDeviceConfig::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapBlocks.clear();
    m_mapAbilities.clear();
    m_mapStatus.clear();
    m_mapReboots.clear();
}

}  // namespace simsite
