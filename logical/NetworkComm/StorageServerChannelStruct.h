#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// One IP channel of a storage server, as its login reports it.
struct StorageServerChannelStruct
{
    std::int32_t ChannelNo = 0;
    std::string Name;  // the channel's place counted from 1, as decimal text
    std::int32_t Kind = 1;
    bool Assigned = false;  // an IP device is assigned to the channel
    bool Online = false;    // the channel is enabled
};

}  // namespace corvane
