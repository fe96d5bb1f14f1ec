#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/UserRole.h"

namespace corvane {

// What plug-ins may ask of the local accounts: the logged-in user and its rights.
class IUserConfig
{
public:
    virtual ~IUserConfig() = default;

    // False while nobody is logged in; the super user holds every right. The
    // third argument is carried for the callers and not compared.
    virtual bool VerifyCurrentUserPermission(Permission::Type type, std::int32_t iParam, std::int32_t reserved,
                                             const std::string& sParam, const std::string& deviceGUID) const = 0;
    // False, with code 525, while nobody is logged in.
    virtual bool GetCurrenUserInfo(std::uint32_t& id, std::string& name, UserRole::Type& role) const = 0;
};

}  // namespace corvane
