#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/UserRole.h"
#include "logical/System/UserStruct.h"

namespace corvane {

class CPermissionSet;
struct UserInfo;

// One local account, owned by the user configuration. Its fields may be read
// from any thread while the GUI thread changes them, so they are guarded.
// Its rights are read from the table on the first check and kept until they
// change, so checks on the hot path never reach the database.
class CUser
{
public:
    CUser(std::uint32_t id, const std::string& name, const std::string& password, UserRole::Type role,
          std::int32_t loginTimes, std::int64_t lastLoginTime);
    ~CUser();
    CUser(const CUser&) = delete;
    CUser& operator=(const CUser&) = delete;

    std::uint32_t GetID() const { return m_nID; }
    std::string GetName() const;
    // The password as table User stores it (see StoredPassword).
    std::string GetPassword() const;
    UserRole::Type GetRole() const;
    std::int32_t GetLoginTimes() const;
    // -1 until the first login.
    std::int64_t GetLastLoginTime() const;

    // Applies the name, the password (a login digest, stored salted) only
    // when changePassword is true, and a role change between administrator
    // and operator (the super user role is neither given nor taken); writes
    // the row when anything changed. False, with code 523 and nothing
    // changed, for an unknown role; false, logged, with nothing changed, when
    // the password cannot be stored.
    bool SetUserInfos(const std::string& name, const std::string& password, UserRole::Type role, bool changePassword);
    // Stores the login digest salted, in memory and in the row; false,
    // logged, with nothing changed, when it cannot be stored.
    bool ChangePassword(const std::string& password);
    // Counts one more login at the current time, in memory and in the row.
    void UpdateLoginInfo();

    // The super user holds every right; the third argument is not compared.
    bool VerifyPermission(Permission::Type type, std::int32_t iParam, std::int32_t reserved, const std::string& sParam,
                          const std::string& deviceGUID) const;
    // The super user's list is left as it is: it has no stored rights.
    bool GetAllPermissions(std::vector<Permission>& permissions) const;
    // Replaces the stored rights in one transaction; nothing for the super user.
    // False when the transaction could not be committed: the rights stay as
    // they were.
    bool SetAllPermissions(const std::vector<Permission>& permissions);
    // The stored rights changed behind this account (a grant to many
    // accounts): the next check reads them again.
    void ForgetPermissions();

    UserStruct ToStruct() const;

private:
    UserInfo RowNTS() const;

    // The rights as last read from the table; null for the super user.
    std::shared_ptr<const CPermissionSet> LoadedPermissions() const;

    const std::uint32_t m_nID;
    mutable std::mutex m_mutex;
    std::string m_strName;
    std::string m_strPassword;
    UserRole::Type m_eRole;
    std::int32_t m_nLoginTimes;
    std::int64_t m_nLastLoginTime;
    // Null until the first check and after every change of the stored rights.
    mutable std::shared_ptr<const CPermissionSet> m_pPermissions;
    // Counts the changes, so that rights read during a change are not kept.
    mutable std::uint64_t m_nPermissionGeneration = 0;
};

}  // namespace corvane
