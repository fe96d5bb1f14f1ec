#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

// The copyable record of one stream media server.
struct StreamMediaServerStruct
{
    std::uint32_t ID = 0;
    std::string Name;
    std::string Address;
    std::uint16_t Port = 0;
    Stream::ProtocolType Protocol = Stream::ProtocolType(0);
};

}  // namespace corvane
