#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace simsite {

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
// for the whole device). Null for a command that reads or writes none.
const ConfigBlockKind* FindConfigBlockByRead(std::uint32_t command);
const ConfigBlockKind* FindConfigBlockByWrite(std::uint32_t command);

// Read commands of the blocks whose contents the site gives a meaning to.
inline constexpr std::uint32_t kRecordScheduleBlock = 1008;  // 2,620 bytes
inline constexpr std::uint32_t kHolidayRecordBlock = 1252;   // 92 bytes
// The device clock as last set: six 32-bit values, year to second (channel 0).
inline constexpr std::uint32_t kDeviceTimeBlock = 431;  // 24 bytes

// The configuration blocks of the site's devices, by device GUID, read
// command and channel. A block nobody wrote reads as its default: zeros with
// the size word, except the record schedule and the holiday record schedule,
// which record continuously all day. A test scripts a status word per block
// for the multi-channel calls and the devices' ability replies, and counts
// reboots. Thread-safe.
class CDeviceConfig
{
public:
    // The block as the device keeps it; nullopt for an unknown kind.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& device, std::uint32_t readCommand,
                                                  int channel) const;
    // False, changing nothing, for an unknown kind or bytes of another size.
    bool Write(const std::string& device, std::uint32_t readCommand, int channel, std::vector<std::uint8_t> bytes);

    // The status word a multi-channel call reports for the block; 0 (success) until set.
    void SetStatus(const std::string& device, std::uint32_t readCommand, int channel, std::uint32_t status);
    std::uint32_t Status(const std::string& device, std::uint32_t readCommand, int channel) const;

    void Reboot(const std::string& device);
    int RebootCount(const std::string& device) const;

    // What the device answers to an ability query of that type for the
    // channel (the bytes as the SDK hands them out); nullopt until a test or
    // the site file sets one: the device does not offer the ability.
    void SetAbility(const std::string& device, std::uint32_t abilityType, int channel, std::vector<std::uint8_t> reply);
    std::optional<std::vector<std::uint8_t>> Ability(const std::string& device, std::uint32_t abilityType,
                                                     int channel) const;

    void Reset();

private:
    using Key = std::tuple<std::string, std::uint32_t, int>;

    mutable std::mutex m_mutex;
    std::map<Key, std::vector<std::uint8_t>> m_mapBlocks;
    std::map<Key, std::uint32_t> m_mapStatus;
    std::map<std::string, int> m_mapReboots;
    std::map<Key, std::vector<std::uint8_t>> m_mapAbilities;
};

}  // namespace simsite
