#pragma once

#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "logical/PublicInterface/DeviceAbilityStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one of the maker's own devices.
struct AbstractMarbDeviceStruct : AbstractDeviceStruct
{
    // Plain values that only the device-manager plug-ins fill and read; the
    // client copies them whole.
    struct PlainValues
    {
        std::uint8_t Leading[16] = {};
        std::int32_t Indexes[2] = {-1, -1};
        std::uint8_t Trailing[40] = {};
    };

    std::string DeviceGUID;
    PlainValues Plain;
    std::int32_t LastPlainValue = 0;
    // Filled by the plug-in; no part of the client reads it.
    DeviceAbilityStruct Capabilities;
};

}  // namespace corvane
