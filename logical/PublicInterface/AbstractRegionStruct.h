#pragma once

#include "logical/PublicInterface/ElementCommonStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one arming region (zone) of a plug-in device or alarm panel.
struct AbstractRegionStruct : ElementCommonStruct
{
    std::uint32_t RegionNo = 0xFFFFFFFF;
    std::string DeviceGUID;
    std::string RegionGUID;
    std::string RegionName;
};

}  // namespace corvane
