#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/UserRole.h"

namespace corvane {

// A copy of one account, handed to callers instead of the account itself.
struct UserStruct
{
    std::uint32_t ID = 0xFFFFFFFF;
    std::string Name;
    std::string Password;  // as table User stores it (see StoredPassword)
    UserRole::Type Role = UserRole::Operator;
    std::int32_t LoginTimes = 0;
    // Seconds since the epoch; -1 until the first login.
    std::int64_t LastLoginTime = -1;
};

}  // namespace corvane
