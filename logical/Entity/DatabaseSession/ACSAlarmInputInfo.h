#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// A row of table ACSAlarmInput: an alarm input of an access-control device.
struct ACSAlarmInputInfo
{
    static constexpr std::size_t kGUIDWidth = 128;
    static constexpr std::size_t kNameWidth = 64;

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t DeviceID = 0xFFFFFFFF;
    std::string AlarmInputGUID;  // at most kGUIDWidth bytes
    std::string DeviceGUID;      // at most kGUIDWidth bytes
    std::string Name;            // at most kNameWidth bytes
    std::int32_t AlarmInputNo = -1;
    bool ZoneInput = false;
};

}  // namespace corvane
