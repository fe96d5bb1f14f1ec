#pragma once

#include "logical/PublicInterface/ElementCommonStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one channel (video input) of a plug-in device.
struct AbstractChannelStruct : ElementCommonStruct
{
    std::int32_t ChannelType = -1;
    std::uint32_t ChannelNo = 0xFFFFFFFF;
    std::string DeviceGUID;
    std::string ChannelGUID;
    std::string ChannelName;
};

}  // namespace corvane
