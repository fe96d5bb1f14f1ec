#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// One row of the local system log.
struct SystemLogStruct
{
    static constexpr std::size_t kUserNameWidth = 64;

    // The kinds the LogType field holds.
    enum LogType : std::int32_t
    {
        UserLogin = 0,
        UserLogout = 1,
        Lock = 2,
        Unlock = 3,
    };

    std::int32_t ID = -1;  // assigned by the database; not written
    std::int32_t LogType = UserLogin;
    std::int64_t OccurTime = 0;  // seconds since 1970
    std::string UserName;        // in clear here; the table holds it encrypted
    std::int32_t UserID = -1;
};

}  // namespace corvane
