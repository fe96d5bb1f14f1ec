#pragma once

#include "logical/PublicInterface/AbstractChannelStruct.h"

#include <cstdint>
#include <string>

namespace corvane {

// The record of one channel of a cloud-service device; the device serial number
// and channel number of its channel part identify it within its device.
struct AbstractSkyletChannelStruct : AbstractChannelStruct
{
    std::uint32_t ChannelID = 0xFFFFFFFF;
    // The cloud service's key of the channel's alarm pictures.
    std::string PictureKey;
};

}  // namespace corvane
