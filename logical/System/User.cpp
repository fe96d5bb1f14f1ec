#include "logical/System/User.h"

#include <ctime>

#include "logical/Local/LocalLog.h"
#include "logical/System/DatabaseSession/UserInfo.h"
#include "logical/System/DatabaseSession/UserPermissionSession.h"
#include "logical/System/DatabaseSession/UserSession.h"
#include "logical/System/PermissionSet.h"
#include "logical/System/StoredPassword.h"
#include "logical/System/UserError.h"

namespace corvane {

CUser::CUser(std::uint32_t id, const std::string& name, const std::string& password, UserRole::Type role,
             std::int32_t loginTimes, std::int64_t lastLoginTime)
    : m_nID(id), m_strName(name), m_strPassword(password), m_eRole(role), m_nLoginTimes(loginTimes),
      m_nLastLoginTime(lastLoginTime)
{
}

CUser::~CUser() = default;

std::string CUser::GetName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strName;
}

std::string CUser::GetPassword() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strPassword;
}

UserRole::Type CUser::GetRole() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_eRole;
}

std::int32_t CUser::GetLoginTimes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nLoginTimes;
}

std::int64_t CUser::GetLastLoginTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nLastLoginTime;
}

bool CUser::SetUserInfos(const std::string& name, const std::string& password, UserRole::Type role, bool changePassword)
{
    // Checked first, so that a refused change leaves memory and row alike.
    if (static_cast<std::uint32_t>(role) > UserRole::Operator) {
        SetUserError(UserError::kRoleNotAllowed);
        return false;
    }
    const std::string stored = changePassword ? StoredPassword::Make(password) : std::string();
    if (changePassword && stored.empty())
        return false;
    UserInfo row;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bool changed = false;
        const std::string newName = UserInfo::Cut(name);
        if (newName != m_strName) {
            m_strName = newName;
            changed = true;
        }
        if (changePassword) {
            m_strPassword = stored;
            changed = true;
        }
        if (role != m_eRole && role != UserRole::SuperUser && m_eRole != UserRole::SuperUser) {
            m_eRole = role;
            changed = true;
        }
        if (!changed)
            return true;
        row = RowNTS();
    }
    // The row takes what the account now holds: a password that was passed
    // without changePassword never reaches the table.
    UserSession::UpdateBasicInfo(row.Name, row.Password, row.Role, m_nID);
    return true;
}

bool CUser::ChangePassword(const std::string& password)
{
    const std::string stored = StoredPassword::Make(password);
    if (stored.empty())
        return false;
    UserInfo row;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strPassword = stored;
        row = RowNTS();
    }
    UserSession::UpdateBasicInfo(row.Name, row.Password, row.Role, m_nID);
    return true;
}

UserInfo CUser::RowNTS() const
{
    return UserInfo(m_nID, m_strName, m_strPassword, m_eRole, m_nLoginTimes, m_nLastLoginTime);
}

void CUser::UpdateLoginInfo()
{
    std::int32_t loginTimes;
    std::int64_t lastLoginTime;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        loginTimes = ++m_nLoginTimes;
        lastLoginTime = m_nLastLoginTime = static_cast<std::int64_t>(std::time(nullptr));
    }
    const std::uint32_t id = m_nID;
    // Kept through a full disk, as the log's rows are.
    CLocalLog::RunSystemWrite(
        [loginTimes, lastLoginTime, id] { return UserSession::UpdateLoginInfo(loginTimes, lastLoginTime, id); });
}

bool CUser::VerifyPermission(Permission::Type type, std::int32_t iParam, std::int32_t /*reserved*/,
                             const std::string& sParam, const std::string& deviceGUID) const
{
    const std::shared_ptr<const CPermissionSet> permissions = LoadedPermissions();
    return !permissions || permissions->Contains(type, iParam, sParam, deviceGUID);
}

bool CUser::GetAllPermissions(std::vector<Permission>& permissions) const
{
    if (GetRole() != UserRole::SuperUser)
        UserPermissionSession::QueryByID(permissions, m_nID);
    return true;
}

bool CUser::SetAllPermissions(const std::vector<Permission>& permissions)
{
    if (GetRole() == UserRole::SuperUser)
        return true;
    UserPermissionSession::Begin();
    UserPermissionSession::Remove(m_nID);
    UserPermissionSession::InsertPermissions(permissions, m_nID);
    const bool saved = UserPermissionSession::Commit();
    ForgetPermissions();
    return saved;
}

void CUser::ForgetPermissions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pPermissions.reset();
    ++m_nPermissionGeneration;
}

UserStruct CUser::ToStruct() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UserStruct user;
    user.ID = m_nID;
    user.Name = m_strName;
    user.Password = m_strPassword;
    user.Role = m_eRole;
    user.LoginTimes = m_nLoginTimes;
    user.LastLoginTime = m_nLastLoginTime;
    return user;
}

std::shared_ptr<const CPermissionSet> CUser::LoadedPermissions() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_eRole == UserRole::SuperUser)
        return nullptr;
    // The table is read without the lock, so that readers of the fields do
    // not wait for it; rights read while they changed are read again.
    while (!m_pPermissions) {
        const std::uint64_t generation = m_nPermissionGeneration;
        lock.unlock();
        std::vector<Permission> rows;
        UserPermissionSession::QueryByID(rows, m_nID);
        auto loaded = std::make_shared<const CPermissionSet>(rows);
        lock.lock();
        if (generation == m_nPermissionGeneration)
            m_pPermissions = std::move(loaded);
    }
    return m_pPermissions;
}

}  // namespace corvane
