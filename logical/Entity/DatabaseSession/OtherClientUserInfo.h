#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// A row of table OtherClientUser, with the login in plain text; the table
// keeps it encrypted.
struct OtherClientUserInfo
{
    static constexpr std::size_t kLoginWidth = 256;

    std::uint32_t ID = 0xFFFFFFFF;
    std::int32_t OtherClientType = 0;  // 0 the access-control client, 1 the video-wall client
    std::string UserName;              // at most kLoginWidth bytes
    std::string UserPwd;               // at most kLoginWidth bytes
    std::int32_t AutoLogin = 0;
};

}  // namespace corvane
