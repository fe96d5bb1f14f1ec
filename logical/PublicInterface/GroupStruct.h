#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// A group as a copyable record.
struct GroupStruct
{
    std::uint32_t ID = 0xFFFFFFFF;
    std::string Name;
    bool IsThirdParty = false;
};

}  // namespace corvane
