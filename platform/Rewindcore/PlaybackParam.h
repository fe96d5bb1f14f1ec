#pragma once

#include <cstdint>
#include <ctime>

#include "logical/PublicInterface/IAbstractChannel.h"

namespace Rewindcore {

// How a playback starts: forward or backward from tmStart (-1: from the first
// recording forward, from the end of the last one backward), transcoded to
// the given figures when bConvert is set, turned by iRotate quarter turns
// (0 to 2 give one to three turns clockwise, -1 none).
struct PlaybackParam
{
    std::time_t tmStart = -1;
    bool bSynchronize = false;
    bool bConvert = false;
    std::int32_t iResolution = 0;
    std::int32_t iBitRate = 0;
    std::int32_t iFrameRate = 0;
    std::int32_t iRotate = -1;
    bool bVantix = false;
    corvane::IAbstractChannel::VantixPlayBackStruct struVantix{};
};

}  // namespace Rewindcore
