#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// A row of table ACSCardReader: a card reader of an access-control device.
struct ACSCardReaderInfo
{
    static constexpr std::size_t kGUIDWidth = 128;
    static constexpr std::size_t kNameWidth = 64;

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t DoorID = 0xFFFFFFFF;
    std::uint32_t DeviceID = 0xFFFFFFFF;
    std::string CardReaderGUID;  // at most kGUIDWidth bytes
    std::string DeviceGUID;      // at most kGUIDWidth bytes
    std::string Name;            // at most kNameWidth bytes
    std::int32_t CardReadNo = -1;
};

}  // namespace corvane
