#pragma once

#include <cstdint>

// Inside the playback records only: both download records keep the library's
// states 0 to 6 and turn any other value (compared unsigned, so negative ones
// too) into 0.
namespace CorvaPlayWindow {

inline std::int32_t SwitchDownloadStateValue(std::int32_t state)
{
    constexpr std::uint32_t kLastDownloadState = 6;
    return static_cast<std::uint32_t>(state) <= kLastDownloadState ? state : 0;
}

}  // namespace CorvaPlayWindow
