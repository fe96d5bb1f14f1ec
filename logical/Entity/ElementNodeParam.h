#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// What an alarm-output, door or channel-controller node tells its observers.
struct ElementNodeParam
{
    std::uint32_t nodeID = 0;
    // The observer interface of the node kind lists the values.
    std::int32_t kind = 0;
    // The new name for a name change, else empty.
    std::string name;
    // The element's number for a name change, else -1.
    std::int32_t number = -1;
};

}  // namespace corvane
