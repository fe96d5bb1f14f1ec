#pragma once

// The client codes (source 0) that the video-wall link sets.

#include <cstdint>

namespace Corvane {

enum class VideoWallError : std::int32_t
{
    // A user name or password too long for a request document.
    kRequestTooLong = 3,
    // The request could not be written to the pipe.
    kSendFailed = 6,
    // No reply came within the reply time-out.
    kReplyTimedOut = 530,
};

}  // namespace Corvane
