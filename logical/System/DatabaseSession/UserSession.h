#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/System/DatabaseSession/UserInfo.h"

namespace corvane {

// Table User of the system database: one row per local account. The name is
// stored AES-encrypted as Base64 text; a row whose name does not decrypt is
// logged and left out of every read.
class UserSession
{
public:
    static void Query(std::vector<UserInfo>& users);
    static std::int32_t QueryMaxID();
    // Nothing is written when the name cannot be encrypted.
    static void Insert(const UserInfo& user);
    // Name and password are cut to 256 bytes; nothing is written when the
    // name cannot be encrypted.
    static void UpdateBasicInfo(const std::string& name, const std::string& password, UserRole::Type role,
                                std::uint32_t id);
    // False when the database did not take it.
    static bool UpdateLoginInfo(std::int32_t loginTimes, std::int64_t lastLoginTime, std::uint32_t id);
    static void Remove(std::uint32_t id);
    // The account with ID 1, the first one created; false when there is
    // none or its name does not decrypt.
    static bool SelectFirstUser(UserInfo& user);
    static void DeleteAll();
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
