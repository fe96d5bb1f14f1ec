#pragma once

#include <string>

#include "logical/System/PermissionStornix.h"

namespace corvane {

// What the recorder edition's plug-ins ask of the recorder account the
// client is logged in with. Callable from any thread.
class IUserConfigStornix
{
public:
    virtual ~IUserConfigStornix() = default;

    // False without a logged-in account, for a channel right outside
    // channels 1 to 64, and for a value that is no right.
    virtual bool VerifyCurrentUserPermission(PermissionStornix::Type type, unsigned int channel) const = 0;
    // The account's name and priority (0 guest, 1 operator, 2 administrator);
    // false, both untouched, without a logged-in account.
    virtual bool GetCurrenUserInfo(std::string& name, int& priority) const = 0;
};

}  // namespace corvane
