#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// One temperature reading of a region of a thermal camera's preset.
struct ThermometricLogStruct
{
    static constexpr std::size_t kTextWidth = 64;  // CurTemperature and IPAdress

    std::int32_t ID = 0;  // written as the caller set it
    std::int32_t Preset = 0;
    std::int32_t Region = 0;
    std::int64_t Time = 0;       // seconds since 1970
    std::string CurTemperature;  // the reading as text
    std::string IPAdress;        // the device's address
};

}  // namespace corvane
