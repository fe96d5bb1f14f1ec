#pragma once

#include <map>
#include <shared_mutex>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/OtherClientUser.h"

namespace corvane {

// Remembers one login per companion client program for the import and export
// dialogs of the system menu. The process-wide manager is
// Foundry::CSingleton<COtherClientUserManager>::Instance(); it reads the
// stored logins on first use. Logins are never deleted and nothing is
// announced.
class COtherClientUserManager
{
public:
    using ClientType = COtherClientUser::ClientType;

    // Loads every stored login; of two rows of one client type the first read wins.
    COtherClientUserManager();
    ~COtherClientUserManager();
    COtherClientUserManager(const COtherClientUserManager&) = delete;
    COtherClientUserManager& operator=(const COtherClientUserManager&) = delete;

    // Null, and nothing written, when the client type has a login already.
    // The login holds the first 256 bytes of each text, as its row does.
    Foundry::CScopedRefptr<COtherClientUser> CreateOtherClientUser(ClientType clientType, const std::string& userName,
                                                                   const std::string& password, bool autoLogin);
    // Null when the client type has no login.
    Foundry::CScopedRefptr<COtherClientUser> FindOtherClientByClientType(ClientType clientType) const;

private:
    using UserMap = std::map<ClientType, Foundry::CScopedRefptr<COtherClientUser>>;

    UserMap m_mapUsers;
    mutable std::shared_mutex m_lock;
};

}  // namespace corvane
