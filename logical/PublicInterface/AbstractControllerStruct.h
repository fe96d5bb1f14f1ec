#pragma once

#include "logical/PublicInterface/ElementCommonStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one channel controller of a plug-in device.
struct AbstractControllerStruct : ElementCommonStruct
{
    std::uint32_t ControllerNo = 0xFFFFFFFF;
    std::string DeviceGUID;
    std::string ControllerGUID;
    std::string ControllerName;
};

}  // namespace corvane
