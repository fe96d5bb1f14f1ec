#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

// A row of table SMS.
struct StreamMediaServerInfo
{
    static constexpr std::size_t kTextWidth = 64;

    std::uint32_t ID = 0xFFFFFFFF;
    std::string Name;     // at most kTextWidth bytes
    std::string Address;  // at most kTextWidth bytes
    std::uint16_t Port = 0;
    Stream::ProtocolType Protocol = Stream::ProtocolType(0);
};

}  // namespace corvane
