#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/ElementCommonStruct.h"
#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

// A copy of everything a camera knows, device part first. The defaults are
// what a camera without a device element reports.
struct CameraStruct : ElementCommonStruct
{
    // Empty for transport third-party and cloud devices, which have none.
    std::string DeviceGUID;
    std::uint32_t GroupID = 0xFFFFFFFF;
    std::string GroupName;
    std::uint32_t CameraID = 0xFFFFFFFF;
    std::string CameraName;
    // Only transport third-party and cloud channels are named by this ID;
    // the others by ChannelGUID.
    std::uint32_t ChannelID = 0xFFFFFFFF;
    std::string ChannelGUID;
    std::int32_t ChannelType = 0;
    std::int32_t ChannelNo = -1;
    Stream::StreamType StreamType = Stream::StreamType(0);
    Stream::StreamType PlaybackStreamType = Stream::StreamType(0);
    Stream::ProtocolType ProtocolType = Stream::ProtocolType(0);
    Stream::PreviewMode PreviewMode = Stream::PreviewMode(0);
    Stream::RotateType RotateType = Stream::RotateType(0);
    Stream::StreamProtocolType StreamProtocolType = Stream::StreamProtocolType(0);
    bool Enable = false;
    bool Online = false;
    std::int32_t StartDChanNo = 0;
    std::int32_t TalkStartDChanNo = 0;
    std::string StreamKey;
    std::string StorageServerGUID;
    // The channel's copy of the device part's CharEncodeType (same value).
    std::uint8_t ChannelCharEncodeType = 0;
    std::uint32_t DoorID = 0xFFFFFFFF;
    std::uint32_t StreamTypeDisplay = 7;
};

}  // namespace corvane
