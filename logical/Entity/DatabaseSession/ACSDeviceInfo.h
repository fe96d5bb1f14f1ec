#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// A row of table ACSDevice. UserName and UserPwd hold the plain login; the
// table keeps them encrypted.
struct ACSDeviceInfo
{
    static constexpr std::size_t kGUIDWidth = 128;
    static constexpr std::size_t kTextWidth = 64;

    std::uint32_t ID = 0xFFFFFFFF;
    std::string DeviceGUID;  // at most kGUIDWidth bytes
    std::string Name;        // at most kTextWidth bytes, as are the texts below
    std::string LoginAddress;
    std::uint16_t LoginPort = 0;
    std::string UserName;
    std::string UserPwd;
    std::int32_t DeviceType = -1;
    std::string DeviceSN;
};

}  // namespace corvane
