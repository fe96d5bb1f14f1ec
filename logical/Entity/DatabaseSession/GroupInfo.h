#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// A row of table Grouping.
struct GroupInfo
{
    static constexpr std::size_t kNameWidth = 64;

    std::uint32_t ID = 0xFFFFFFFF;
    std::string Name;  // at most kNameWidth bytes
    std::int32_t IsThirdParty = 0;
    std::int32_t Sequence = -1;
};

}  // namespace corvane
