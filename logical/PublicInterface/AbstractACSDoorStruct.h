#pragma once

#include "logical/PublicInterface/ElementCommonStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one door of a plug-in access-control device.
struct AbstractACSDoorStruct : ElementCommonStruct
{
    std::uint32_t DoorNo = 0xFFFFFFFF;
    std::string DeviceGUID;
    std::string DoorGUID;
    std::string DoorName;
};

}  // namespace corvane
