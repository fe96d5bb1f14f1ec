#pragma once

#include <cstdint>
#include <string>

#include "SimulatedSite/ChannelMedia.h"
#include "logical/PublicInterface/CameraStruct.h"

namespace corvane {
class ICamera;
}  // namespace corvane

// Inside the playback library only: what the library keeps of a camera (the
// caller's camera object may go away) and what the site says of its channel.
namespace Rewindcore {

struct CameraSource
{
    corvane::CameraStruct record;
    std::string strChannelGUID;
    int iChannelNo = -1;
    // The playback stream: the sub stream's recordings when set.
    bool bSubStream = false;
    bool bCloud = false;
};

CameraSource SourceOf(const corvane::ICamera& camera, bool subStream);

// 0 when the channel can be reached now, else the error code: an unknown
// channel, an offline one, or one whose device is not logged in.
std::int32_t CheckChannel(const CameraSource& source);
// True when the device encrypts the stream and the camera's key differs.
bool IsStreamKeyWrong(const CameraSource& source);

simsite::ChannelMedia MediaOf(const CameraSource& source);
const simsite::StreamFormat& StreamOf(const simsite::ChannelMedia& media, const CameraSource& source);

}  // namespace Rewindcore
