#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// How to reach and log in to a device or server.
struct LoginParam
{
    // 0: Address is the device itself; 2 and 3: Address and Port name an
    // address-resolution server that knows the device by ResolveName.
    std::int32_t AddressMode = 0;
    std::string Address;
    std::uint16_t Port = 0;
    std::string UserName;
    std::string Password;
    std::string ResolveName;
    // Filled and read only by the device-manager plug-ins.
    std::int32_t ExtInt = 1;
    std::uint16_t ExtShort = 0;
    std::string ExtText;
    std::uint16_t ExtShort2 = 0;
};

}  // namespace corvane
