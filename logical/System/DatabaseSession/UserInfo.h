#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "libFoundry/StringUtil.h"
#include "logical/PublicInterface/UserRole.h"

namespace corvane {

// A row of table User, with the name in plain text; the table keeps it
// encrypted.
struct UserInfo
{
    static constexpr std::size_t kTextWidth = 256;

    UserInfo() = default;
    // The texts are cut to their width.
    UserInfo(std::uint32_t id, const std::string& name, const std::string& password, UserRole::Type role,
             std::int32_t loginTimes, std::int64_t lastLoginTime)
        : ID(id), Name(Cut(name)), Password(Cut(password)), Role(role), LoginTimes(loginTimes),
          LastLoginTime(lastLoginTime)
    {
    }

    // A name or password as its column holds it: at most kTextWidth bytes,
    // cut on whole characters.
    static std::string Cut(const std::string& text) { return Foundry::StringUtil::Utf8Truncate(text, kTextWidth); }

    std::uint32_t ID = 0xFFFFFFFF;
    std::string Name;
    std::string Password;
    UserRole::Type Role = UserRole::SuperUser;
    std::int32_t LoginTimes = 0;
    // Seconds since the epoch; -1 for an account that never logged in.
    std::int64_t LastLoginTime = -1;
};

}  // namespace corvane
