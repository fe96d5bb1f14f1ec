#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "logical/NetworkComm/StorageServerTypes.h"

namespace corvane {

// The work state of a logged-in storage server. Element i of the arrays
// belongs to channel entry i of the device's work state.
struct StorageServerStateData
{
    static constexpr std::size_t kChannels = 64;

    std::uint32_t TotalCapacity = 0;  // megabytes, over all disks
    std::uint32_t FreeSpace = 0;      // megabytes, over all disks
    std::array<std::uint16_t, kChannels> RecordState{};
    std::array<std::uint16_t, kChannels> SignalState{};
    std::array<std::uint16_t, kChannels> HardwareState{};
    std::array<std::int32_t, kChannels> LinkCount{};
    std::array<std::int32_t, kChannels> IPLinkCount{};
    std::int32_t ErrorKind = 0;
    std::int32_t ErrorCode = 0;

    // The disks' capacity and free space are added to what data holds.
    static void RequestStorageServerStateData(StorageServerStateData& data, UserID loginID);
};

}  // namespace corvane
