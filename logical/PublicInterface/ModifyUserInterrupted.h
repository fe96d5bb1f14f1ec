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

// Changes a local account's name, role and rights; the stored password stays.
class CModifyUserInterrupted : public Foundry::CRefCountedThreadSafe<CModifyUserInterrupted>, public CHubRequest
{
public:
    CModifyUserInterrupted(std::uint32_t userID, std::string userName, std::string userPassword,
                           UserRole::Type userType, std::vector<Permission> permissions)
        : m_nUserID(userID), m_sUserName(std::move(userName)), m_sUserPassword(std::move(userPassword)),
          m_eUserType(userType), m_vPermissions(std::move(permissions))
    {
    }

    std::uint32_t GetUserID() const { return m_nUserID; }
    std::string GetUserName() const { return m_sUserName; }
    std::string GetUserPassword() const { return m_sUserPassword; }
    UserRole::Type GetUserType() const { return m_eUserType; }
    const std::vector<Permission>& GetPermissions() const { return m_vPermissions; }

    void SetModifyRst(bool done) { m_bResult = done; }
    bool GetModifyRst() const { return m_bResult; }

private:
    const std::uint32_t m_nUserID;
    const std::string m_sUserName;
    const std::string m_sUserPassword;
    const UserRole::Type m_eUserType;
    const std::vector<Permission> m_vPermissions;
    bool m_bResult = false;
};

}  // namespace corvane
