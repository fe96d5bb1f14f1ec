#pragma once

#include "logical/PublicInterface/ElementCommonStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one card reader of a plug-in access-control device.
struct AbstractACSCardReaderStruct : ElementCommonStruct
{
    std::uint32_t CardReaderNo = 0xFFFFFFFF;
    std::string DeviceGUID;
    std::string CardReaderGUID;
    std::string CardReaderName;
};

}  // namespace corvane
