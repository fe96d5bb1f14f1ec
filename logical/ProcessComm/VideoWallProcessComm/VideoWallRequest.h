#pragma once

// The request documents the client sends to the video-wall client: one line
// each, no declaration, user name and password escaped as element text.

#include <cstddef>
#include <string>

namespace Corvane {

enum class VideoWallQuery
{
    kIsSurperAdmin,        // "is_surper_admin", with user name and password
    kIsHasSurperAdmin,     // "is_has_surper_admin"
    kRegisterSurperAdmin,  // "register_surper_admin", with user name and password
};

// The peer reads requests into a buffer of 500 bytes.
constexpr std::size_t kMaxVideoWallRequestLength = 499;

struct VideoWallRequest
{
    std::string strDocument;
    // The document with the password left out, for the debug output.
    std::string strTrace;
};

// False, with the request untouched, when the document would be longer than
// kMaxVideoWallRequestLength: a cut document would name another user.
bool BuildVideoWallRequest(VideoWallQuery query, const std::string& userName, const std::string& password,
                           VideoWallRequest& request);

}  // namespace Corvane
