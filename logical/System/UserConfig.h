#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IUserConfig.h"
#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/UserRole.h"
#include "logical/System/StoredPassword.h"
#include "logical/System/UserConfigObserver.h"
#include "logical/System/UserStruct.h"

namespace corvane {

class CUser;
struct UserInfo;

// The client's own accounts: every row of table User as a CUser, which of
// them is logged in, and their rights. The system manager owns the one
// object. Passwords are handed in as login digests (see PasswordDigest),
// never in clear, and stored salted (see StoredPassword). Account changes
// come from the GUI thread; look-ups and right checks from any thread.
//
// Pointers handed out stay valid until the account is deleted or the
// accounts are released. Lock order: the account list, then the login
// mutex, then an account's own lock.
class CUserConfig : public IUserConfig
{
public:
    CUserConfig();
    ~CUserConfig() override;
    CUserConfig(const CUserConfig&) = delete;
    CUserConfig& operator=(const CUserConfig&) = delete;

    // The login digest of a typed password: pages and plug-in requests alike
    // hand a password in as it. Earlier clients stored it as it is.
    static std::string PasswordDigest(const std::string& password);

    // Loads every readable account, replacing what is loaded; nobody is
    // logged in afterwards.
    void InitConfig();
    void UninitConfig();

    // False, with code 526 and nothing changed, for an unknown name or a
    // wrong digest. Replaces a previous login. A password still stored in
    // the earlier form is stored salted from this login on.
    bool UserLogin(const std::string& name, const std::string& password);
    // Logs in the account that logged in last, without its password: the
    // automatic login the client's option allows. False when nobody ever
    // logged in.
    bool LoginLastUser();
    bool UserLogout();
    CUser* GetLoginUser() const;
    bool VerifyCurrentUserPermission(Permission::Type type, std::int32_t iParam, std::int32_t reserved,
                                     const std::string& sParam, const std::string& deviceGUID) const override;
    bool GetCurrenUserInfo(std::uint32_t& id, std::string& name, UserRole::Type& role) const override;

    // Null with the last error set: 527 at the account limit, 528 for a name
    // in use, 523 when the first account is not the super user or a later
    // one is, 1 for an unknown role; null, logged, when the password cannot
    // be stored. The caller sets the new account's rights.
    CUser* CreateUser(const std::string& name, const std::string& password, UserRole::Type role);
    // Names are compared byte for byte.
    CUser* FindUserByName(const std::string& name) const;
    CUser* FindUser(std::uint32_t id) const;
    // Removes the account with its rights; logs it out when it is logged in.
    // False with code 525 when there is no such account, and false when the
    // removal could not be committed (the account then stays as it was).
    bool DeleteUser(std::uint32_t id);
    // The account that logged in last; null when nobody ever logged in.
    CUser* FindLastLoginUser() const;
    // Whether the name and digest match an account, without logging it in;
    // a password of the earlier form stays as it is stored.
    bool CheckUser(std::uint32_t& id, const std::string& name, const std::string& password) const;

    bool GetAllUsers(std::vector<CUser*>& users) const;
    // These append, in account order.
    void GetAllUserStructs(std::vector<UserStruct>& users) const;
    void GetAllUserStructsAndPermissions(std::vector<UserStruct>& users,
                                         std::vector<std::vector<Permission>>& permissions) const;
    bool FindUserStruct(UserStruct& user, std::uint32_t id) const;
    bool FindUserStructAndPermissions(UserStruct& user, std::vector<Permission>& permissions, std::uint32_t id) const;

    // Grants to the administrators when a camera or a device joins the
    // resource tree, and removal of everybody's rights on it when it leaves.
    void AddCameraID(std::uint32_t cameraID);
    void RemoveCameraID(std::uint32_t cameraID);
    void AddDeviceID(std::uint32_t id, Device::DeviceCategory category, const std::string& sParam,
                     const std::string& deviceGUID);
    void RemoveDeviceID(std::uint32_t id, Device::DeviceCategory category, const std::string& sParam,
                        const std::string& deviceGUID);

    bool RegisterObserver(CUserConfigObserver* observer) { return m_observers.RegisterObserver(observer); }
    bool AsyncUnregisterObserver(CUserConfigObserver* observer)
    {
        return m_observers.AsyncUnregisterObserver(observer);
    }
    bool SyncUnregisterObserver(CUserConfigObserver* observer) { return m_observers.SyncUnregisterObserver(observer); }
    void AddToNotifyQueue(const CUserConfigObserver::Param& param) { m_observers.AddToNotifyQueue(param); }
    void NotifyObserversEIT(const CUserConfigObserver::Param& param) { m_observers.NotifyObserversEIT(param); }

private:
    using UserList = std::vector<std::unique_ptr<CUser>>;

    CUser* FindUserByNameNTS(const std::string& name) const;
    CUser* FindLastLoginUserNTS() const;
    // The account of that name when the digest matches its password.
    CUser* MatchingUserNTS(const std::string& name, const std::string& password, bool& earlierForm) const;
    void LogInNTS(CUser* user);
    // Whether a new account of that role may be created now; sets the code when not.
    bool CheckNewUserNTS(const std::string& name, UserRole::Type role) const;
    // The stored rights of every account changed: their checks read them again.
    void ForgetAllPermissions() const;
    void ReleaseUsers();
    // Deletes the stored accounts that have no name and drops them from the rows.
    static void RemoveNamelessRows(std::vector<UserInfo>& rows);

    UserList m_lstUsers;  // in load, then creation order
    mutable std::shared_mutex m_listLock;
    CUser* m_pLoginUser = nullptr;
    mutable std::mutex m_loginMutex;
    // The login window checks the password and then logs in with it.
    mutable StoredPassword::CRecentMatch m_recentMatch;
    CObserverableWrap<CUserConfig, CUserConfigObserver> m_observers{this, &CUserConfigObserver::UpdateUserConfigState};
};

}  // namespace corvane
