#include "logical/System/UserConfig.h"

#include <algorithm>

#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/Loggers.h"
#include "logical/System/DatabaseSession/UserInfo.h"
#include "logical/System/DatabaseSession/UserPermissionSession.h"
#include "logical/System/DatabaseSession/UserSession.h"
#include "logical/System/StoredPassword.h"
#include "logical/System/User.h"
#include "logical/System/UserError.h"

namespace corvane {

namespace {

// Rounds of SHA-256 in a login digest; the earlier form of stored passwords
// and every page's digest depend on it.
constexpr int kDigestRounds = 100;

// The first account with that ID, in a const or a changeable list.
template <class UserList>
auto FindByID(UserList& users, std::uint32_t id)
{
    return std::find_if(users.begin(), users.end(), [id](const auto& user) { return user->GetID() == id; });
}

}  // namespace

CUserConfig::CUserConfig() = default;

CUserConfig::~CUserConfig() = default;

std::string CUserConfig::PasswordDigest(const std::string& password)
{
    std::string digest;
    Foundry::Encrypt::Sha256AndBase64(digest, password, kDigestRounds);
    return digest;
}

void CUserConfig::InitConfig()
{
    ReleaseUsers();
    std::vector<UserInfo> rows;
    UserSession::Query(rows);
    RemoveNamelessRows(rows);
    std::unique_lock<std::shared_mutex> lock(m_listLock);
    for (const UserInfo& row : rows) {
        m_lstUsers.push_back(
            std::make_unique<CUser>(row.ID, row.Name, row.Password, row.Role, row.LoginTimes, row.LastLoginTime));
    }
}

void CUserConfig::RemoveNamelessRows(std::vector<UserInfo>& rows)
{
    // An account without a name cannot log in and keeps the next one from
    // being made: what an account dialog stopped half way left behind.
    const auto nameless =
        std::stable_partition(rows.begin(), rows.end(), [](const UserInfo& row) { return !row.Name.empty(); });
    for (auto row = nameless; row != rows.end(); ++row) {
        UserSession::Begin();
        UserPermissionSession::Remove(row->ID);
        UserSession::Remove(row->ID);
        if (UserSession::Commit())
            FOUNDRY_LOG_WARN(loggers::kLogical, "Removed the stored account %u, which has no name.", row->ID);
        else
            FOUNDRY_LOG_ERROR(loggers::kLogical, "The stored account %u has no name and stays stored; it is left out.",
                              row->ID);
    }
    rows.erase(nameless, rows.end());
}

void CUserConfig::UninitConfig()
{
    ReleaseUsers();
}

void CUserConfig::ReleaseUsers()
{
    {
        std::lock_guard<std::mutex> login(m_loginMutex);
        m_pLoginUser = nullptr;
    }
    std::unique_lock<std::shared_mutex> lock(m_listLock);
    m_lstUsers.clear();
}

bool CUserConfig::UserLogin(const std::string& name, const std::string& password)
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    bool earlierForm = false;
    CUser* user = MatchingUserNTS(name, password, earlierForm);
    if (!user) {
        SetUserError(UserError::kLoginFailed);
        return false;
    }
    // A password that cannot be stored anew keeps its earlier form (logged).
    if (earlierForm)
        user->ChangePassword(password);
    LogInNTS(user);
    return true;
}

bool CUserConfig::LoginLastUser()
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    CUser* user = FindLastLoginUserNTS();
    if (!user)
        return false;
    LogInNTS(user);
    return true;
}

void CUserConfig::LogInNTS(CUser* user)
{
    std::lock_guard<std::mutex> login(m_loginMutex);
    m_pLoginUser = user;
    user->UpdateLoginInfo();
}

CUser* CUserConfig::MatchingUserNTS(const std::string& name, const std::string& password, bool& earlierForm) const
{
    CUser* user = FindUserByNameNTS(name);
    if (!user)
        return nullptr;
    const StoredPassword::Match match = m_recentMatch.Check(user->GetPassword(), password, user->GetID());
    earlierForm = match == StoredPassword::Match::MatchedEarlierForm;
    return match == StoredPassword::Match::Refused ? nullptr : user;
}

bool CUserConfig::UserLogout()
{
    std::lock_guard<std::mutex> login(m_loginMutex);
    m_pLoginUser = nullptr;
    return true;
}

CUser* CUserConfig::GetLoginUser() const
{
    std::lock_guard<std::mutex> login(m_loginMutex);
    return m_pLoginUser;
}

bool CUserConfig::VerifyCurrentUserPermission(Permission::Type type, std::int32_t iParam, std::int32_t reserved,
                                              const std::string& sParam, const std::string& deviceGUID) const
{
    std::lock_guard<std::mutex> login(m_loginMutex);
    return m_pLoginUser && m_pLoginUser->VerifyPermission(type, iParam, reserved, sParam, deviceGUID);
}

bool CUserConfig::GetCurrenUserInfo(std::uint32_t& id, std::string& name, UserRole::Type& role) const
{
    std::lock_guard<std::mutex> login(m_loginMutex);
    if (!m_pLoginUser) {
        SetUserError(UserError::kUserNotFound);
        return false;
    }
    const UserStruct user = m_pLoginUser->ToStruct();
    id = user.ID;
    name = user.Name;
    role = user.Role;
    return true;
}

CUser* CUserConfig::CreateUser(const std::string& name, const std::string& password, UserRole::Type role)
{
    std::unique_lock<std::shared_mutex> lock(m_listLock);
    if (!CheckNewUserNTS(name, role))
        return nullptr;
    const std::string stored = StoredPassword::Make(password);
    if (stored.empty())
        return nullptr;
    const std::uint32_t id = static_cast<std::uint32_t>(UserSession::QueryMaxID()) + 1;
    const UserInfo row(id, name, stored, role, 0, -1);
    UserSession::Insert(row);
    m_lstUsers.push_back(std::make_unique<CUser>(id, row.Name, row.Password, role, 0, -1));
    CUser* user = m_lstUsers.back().get();
    lock.unlock();

    AddToNotifyQueue({CUserConfigObserver::UserCreated, id});
    return user;
}

bool CUserConfig::CheckNewUserNTS(const std::string& name, UserRole::Type role) const
{
    if (m_lstUsers.size() >= Foundry::CSingleton<CCustomConfig>::Instance()->GetMaxNumOfUsers()) {
        SetUserError(UserError::kUserLimitReached);
        return false;
    }
    if (FindUserByNameNTS(UserInfo::Cut(name))) {
        SetUserError(UserError::kUserNameExists);
        return false;
    }
    switch (role) {
        case UserRole::SuperUser:
        case UserRole::Administrator:
        case UserRole::Operator:
            // The first account is the super user, and only the first.
            if ((role == UserRole::SuperUser) != m_lstUsers.empty()) {
                SetUserError(UserError::kRoleNotAllowed);
                return false;
            }
            return true;
        default:
            SetUserError(UserError::kInvalidRole);
            return false;
    }
}

CUser* CUserConfig::FindUserByName(const std::string& name) const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    return FindUserByNameNTS(name);
}

CUser* CUserConfig::FindUserByNameNTS(const std::string& name) const
{
    const auto found = std::find_if(m_lstUsers.begin(), m_lstUsers.end(),
                                    [&name](const std::unique_ptr<CUser>& user) { return user->GetName() == name; });
    return found == m_lstUsers.end() ? nullptr : found->get();
}

CUser* CUserConfig::FindUser(std::uint32_t id) const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    const auto found = FindByID(m_lstUsers, id);
    return found == m_lstUsers.end() ? nullptr : found->get();
}

bool CUserConfig::DeleteUser(std::uint32_t id)
{
    if (!FindUser(id)) {
        SetUserError(UserError::kUserNotFound);
        return false;
    }
    // The rights go with the account: a later account given the same ID
    // must not inherit them. The account leaves this run only once it has
    // left the database, so that it never comes back at the next start.
    UserSession::Begin();
    UserPermissionSession::Remove(id);
    UserSession::Remove(id);
    if (!UserSession::Commit())
        return false;

    std::unique_ptr<CUser> removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_listLock);
        const auto found = FindByID(m_lstUsers, id);
        if (found == m_lstUsers.end())
            return true;  // deleted by another thread meanwhile
        removed = std::move(*found);
        m_lstUsers.erase(found);
    }
    {
        std::lock_guard<std::mutex> login(m_loginMutex);
        if (m_pLoginUser == removed.get())
            m_pLoginUser = nullptr;
    }
    removed.reset();

    AddToNotifyQueue({CUserConfigObserver::UserDeleted, id});
    return true;
}

CUser* CUserConfig::FindLastLoginUser() const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    return FindLastLoginUserNTS();
}

CUser* CUserConfig::FindLastLoginUserNTS() const
{
    CUser* last = nullptr;
    std::int64_t lastTime = -1;
    for (const std::unique_ptr<CUser>& user : m_lstUsers) {
        const std::int64_t time = user->GetLastLoginTime();
        if (time > lastTime) {
            last = user.get();
            lastTime = time;
        }
    }
    return last;
}

bool CUserConfig::CheckUser(std::uint32_t& id, const std::string& name, const std::string& password) const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    bool earlierForm = false;
    const CUser* user = MatchingUserNTS(name, password, earlierForm);
    if (!user)
        return false;
    id = user->GetID();
    return true;
}

bool CUserConfig::GetAllUsers(std::vector<CUser*>& users) const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    users.clear();
    for (const std::unique_ptr<CUser>& user : m_lstUsers)
        users.push_back(user.get());
    return true;
}

void CUserConfig::GetAllUserStructs(std::vector<UserStruct>& users) const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    for (const std::unique_ptr<CUser>& user : m_lstUsers)
        users.push_back(user->ToStruct());
}

void CUserConfig::GetAllUserStructsAndPermissions(std::vector<UserStruct>& users,
                                                  std::vector<std::vector<Permission>>& permissions) const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    for (const std::unique_ptr<CUser>& user : m_lstUsers) {
        users.push_back(user->ToStruct());
        permissions.emplace_back();
        user->GetAllPermissions(permissions.back());
    }
}

bool CUserConfig::FindUserStruct(UserStruct& user, std::uint32_t id) const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    const auto found = FindByID(m_lstUsers, id);
    if (found == m_lstUsers.end())
        return false;
    user = (*found)->ToStruct();
    return true;
}

bool CUserConfig::FindUserStructAndPermissions(UserStruct& user, std::vector<Permission>& permissions,
                                               std::uint32_t id) const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    const auto found = FindByID(m_lstUsers, id);
    if (found == m_lstUsers.end())
        return false;
    user = (*found)->ToStruct();
    (*found)->GetAllPermissions(permissions);
    return true;
}

void CUserConfig::AddCameraID(std::uint32_t cameraID)
{
    UserPermissionSession::AddCameraID(cameraID);
    ForgetAllPermissions();
}

void CUserConfig::RemoveCameraID(std::uint32_t cameraID)
{
    UserPermissionSession::RemoveCameraID(cameraID);
    ForgetAllPermissions();
}

void CUserConfig::AddDeviceID(std::uint32_t id, Device::DeviceCategory category, const std::string& sParam,
                              const std::string& deviceGUID)
{
    UserPermissionSession::AddDeviceID(id, category, sParam, deviceGUID);
    ForgetAllPermissions();
}

void CUserConfig::RemoveDeviceID(std::uint32_t id, Device::DeviceCategory category, const std::string& sParam,
                                 const std::string& deviceGUID)
{
    UserPermissionSession::RemoveDeviceID(id, category, sParam, deviceGUID);
    ForgetAllPermissions();
}

void CUserConfig::ForgetAllPermissions() const
{
    std::shared_lock<std::shared_mutex> lock(m_listLock);
    for (const std::unique_ptr<CUser>& user : m_lstUsers)
        user->ForgetPermissions();
}

}  // namespace corvane
