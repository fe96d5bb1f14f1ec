#pragma once

#include <cstdint>

#include "libFoundry/Error.h"

namespace corvane {

// The last-error codes (source 0) of the account operations. The numbers are
// a public contract: pages and plug-ins compare against them.
enum class UserError : std::int32_t
{
    kInvalidRole = 1,
    // Role 0 while accounts exist, role 1 or 2 while none exist, a change
    // to an unknown role.
    kRoleNotAllowed = 523,
    kUserNotFound = 525,
    // Unknown name or wrong password: the caller cannot tell which.
    kLoginFailed = 526,
    kUserLimitReached = 527,
    kUserNameExists = 528,
};

// Records the code as the calling thread's last error.
inline void SetUserError(UserError code)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, static_cast<std::int32_t>(code)});
}

}  // namespace corvane
