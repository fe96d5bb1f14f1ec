#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/OtherClientUserInfo.h"

namespace corvane {

// Table OtherClientUser of the entity database: the login remembered for each other client program.
class OtherClientUserSession
{
public:
    // Rows whose login does not decrypt are logged and left out.
    static void Query(std::vector<OtherClientUserInfo>& users);
    static std::int32_t QueryMaxID();
    // Nothing is written when the login cannot be encrypted.
    static void Insert(const OtherClientUserInfo& user);
    // Rewrites the login and AutoLogin of the row with the record's ID.
    static void Update(const OtherClientUserInfo& user);
    static void Remove(unsigned int id);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
