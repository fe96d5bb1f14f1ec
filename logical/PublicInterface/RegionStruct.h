#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/ElementCommonStruct.h"

namespace corvane {

// A copy of a region node's state. The defaults are the answers of a node
// without an element.
struct RegionStruct : ElementCommonStruct
{
    // -1, and no group name, whenever the node has no element.
    std::int32_t GroupID = -1;
    std::string GroupName;
    std::uint32_t RegionID = 0xFFFFFFFFu;
    std::int32_t RegionNo = -1;
    std::string RegionName;
    bool Online = false;
    std::int32_t RegionType = -1;
    // The region's identifier on the plug-in side; -1 for nodes made from an element.
    std::int32_t AbsRegionID = -1;
};

}  // namespace corvane
