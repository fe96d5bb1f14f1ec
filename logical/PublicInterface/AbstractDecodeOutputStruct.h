#pragma once

#include "logical/PublicInterface/ElementCommonStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one decode output of a plug-in decoding device.
struct AbstractDecodeOutputStruct : ElementCommonStruct
{
    std::uint32_t DecodeOutputNo = 0xFFFFFFFF;
    std::string DeviceGUID;
    std::string DecodeOutputGUID;
    std::string DecodeOutputName;
};

}  // namespace corvane
