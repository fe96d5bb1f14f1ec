#include "logical/Entity/OtherClientUserManager.h"

#include <mutex>
#include <vector>

#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"
#include "logical/Entity/DatabaseSession/OtherClientUserInfo.h"
#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"

namespace corvane {

COtherClientUserManager::COtherClientUserManager()
{
    std::vector<OtherClientUserInfo> rows;
    OtherClientUserSession::Query(rows);

    std::unique_lock<std::shared_mutex> lock(m_lock);
    for (const OtherClientUserInfo& row : rows) {
        const auto clientType = static_cast<ClientType>(row.OtherClientType);
        if (m_mapUsers.count(clientType) == 0)
            m_mapUsers.emplace(clientType, new COtherClientUser(row.ID, row.UserName, row.UserPwd, clientType,
                                                                row.AutoLogin != 0));
    }
}

COtherClientUserManager::~COtherClientUserManager()
{
    // The logins are released outside the lock.
    UserMap released;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        released.swap(m_mapUsers);
    }
}

Foundry::CScopedRefptr<COtherClientUser> COtherClientUserManager::CreateOtherClientUser(ClientType clientType,
                                                                                       const std::string& userName,
                                                                                       const std::string& password,
                                                                                       bool autoLogin)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (m_mapUsers.count(clientType) != 0)
        return nullptr;

    OtherClientUserInfo row;
    row.ID = static_cast<std::uint32_t>(OtherClientUserSession::QueryMaxID()) + 1;
    row.OtherClientType = clientType;
    row.UserName = EntitySessionUtil::Cut(userName, OtherClientUserInfo::kLoginWidth);
    row.UserPwd = EntitySessionUtil::Cut(password, OtherClientUserInfo::kLoginWidth);
    row.AutoLogin = autoLogin ? 1 : 0;
    OtherClientUserSession::Insert(row);

    Foundry::CScopedRefptr<COtherClientUser> user(
        new COtherClientUser(row.ID, row.UserName, row.UserPwd, clientType, autoLogin));
    m_mapUsers.emplace(clientType, user);
    return user;
}

Foundry::CScopedRefptr<COtherClientUser> COtherClientUserManager::FindOtherClientByClientType(
    ClientType clientType) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto found = m_mapUsers.find(clientType);
    return found == m_mapUsers.end() ? nullptr : found->second;
}

}  // namespace corvane
