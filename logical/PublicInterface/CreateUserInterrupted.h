#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"
#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/UserRole.h"

namespace corvane {

// Creates a local account with its rights; the password is the typed one.
class CCreateUserInterrupted : public Foundry::CRefCountedThreadSafe<CCreateUserInterrupted>, public CHubRequest
{
public:
    static constexpr std::uint32_t kNoID = 0xFFFFFFFFu;

    CCreateUserInterrupted(std::string userName, std::string userPassword, UserRole::Type userType,
                           std::vector<Permission> permissions)
        : m_sUserName(std::move(userName)), m_sUserPassword(std::move(userPassword)), m_eUserType(userType),
          m_vPermissions(std::move(permissions))
    {
    }

    std::string GetUserName() const { return m_sUserName; }
    std::string GetUserPassword() const { return m_sUserPassword; }
    UserRole::Type GetUserType() const { return m_eUserType; }
    const std::vector<Permission>& GetPermissions() const { return m_vPermissions; }

    void SetUserID(std::uint32_t id) { m_nResultID = id; }
    std::uint32_t GetUserID() const { return m_nResultID; }

private:
    const std::string m_sUserName;
    const std::string m_sUserPassword;
    const UserRole::Type m_eUserType;
    const std::vector<Permission> m_vPermissions;
    std::uint32_t m_nResultID = kNoID;  // all bits set until created
};

}  // namespace corvane
