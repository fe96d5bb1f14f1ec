#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// A row of table StorageServer, with the login in plain text; the table
// keeps it encrypted.
struct StorageServerInfo
{
    static constexpr std::size_t kTextWidth = 64;
    static constexpr std::size_t kLongTextWidth = 255;

    std::uint32_t ID = 0xFFFFFFFF;
    std::string Name;  // at most kTextWidth bytes, as are the texts up to UserPwd
    std::int32_t LoginMode = 0;
    std::string LoginAddress;
    std::uint16_t LoginPort = 0;
    std::string UserName;
    std::string UserPwd;
    std::string LoginServerID;  // at most kLongTextWidth bytes
    std::string SN;             // at most kLongTextWidth bytes
};

}  // namespace corvane
