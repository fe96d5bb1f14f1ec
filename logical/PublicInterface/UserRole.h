#pragma once

#include <cstdint>

namespace corvane::UserRole {

// The role of a local account. The super user is the first account and holds
// every right without any stored permission; administrators also receive
// the rights on cameras and devices added later; operators only what is set
// for them.
enum Type : std::int32_t
{
    SuperUser = 0,
    Administrator = 1,
    Operator = 2,
};

}  // namespace corvane::UserRole
