#pragma once

#include <cstdint>

namespace corvane {

// How many devices of one kind a device manager holds and how many it takes
// at most; the kind is a device category (corvane::Device::DeviceCategory).
struct AbstractDeviceStatisticsStruct
{
    std::int32_t kind = 0;
    std::uint32_t used = 0;
    std::uint32_t total = 0;
};

}  // namespace corvane
