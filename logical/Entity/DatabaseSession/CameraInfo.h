#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

// A row of table Camera. Unsigned identifiers hold all bits set for "none".
struct CameraInfo
{
    static constexpr std::size_t kNameWidth = 128;
    static constexpr std::size_t kPIDWidth = 512;
    static constexpr std::size_t kChannelGUIDWidth = 64;

    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t GroupID = 0xFFFFFFFF;
    std::string Name;  // at most kNameWidth bytes
    std::uint32_t ChannelID = 0xFFFFFFFF;
    std::string PID;  // at most kPIDWidth bytes
    // 0 (or 1) a channel of a device, 2 a channel of the cloud service.
    std::int32_t IsSubsystem = 0;
    Stream::StreamType StreamType = Stream::StreamType(0);
    Stream::RotateType RotateType = Stream::RotateType(0);
    Stream::ProtocolType ProtocolType = Stream::ProtocolType(0);
    Stream::PreviewMode PreviewMode = Stream::PreviewMode(0);
    Stream::StreamProtocolType StreamProtocolType = Stream::StreamProtocolType(0);
    std::uint32_t SMSID = 0xFFFFFFFF;
    std::uint32_t TranscoderStreamIDInfoID = 0xFFFFFFFF;
    std::int32_t Sequence = -1;
    std::string ChannelGUID;  // at most kChannelGUIDWidth bytes
    Stream::StreamType PlaybackStreamType = Stream::StreamType(0);
    Stream::SkyletVideoClarity VideoLevel = Stream::HighDefinition;
    std::uint32_t DoorID = 0xFFFFFFFF;
    std::uint32_t StreamTypeDisplay = 7;
};

}  // namespace corvane
