#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "KPX/Mutex.h"
#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/System/IUserConfigStornix.h"

namespace corvane {

// The user view of the PC-based recorder edition: the account of the
// recorder the client logged in to, read from the recorder's user
// configuration, with its rights. The last account that logged in is
// remembered as the only row of table User, its password encrypted, for the
// next start. Made by the recorder edition's plug-ins; the client has none.
class CUserConfigStornix : public IUserConfigStornix, public Foundry::CNonThreadSafe
{
public:
    static constexpr std::size_t kEntrySize = 792;
    using Entry = std::array<std::uint8_t, kEntrySize>;

    CUserConfigStornix();
    ~CUserConfigStornix() override;
    CUserConfigStornix(const CUserConfigStornix&) = delete;
    CUserConfigStornix& operator=(const CUserConfigStornix&) = delete;

    bool VerifyCurrentUserPermission(PermissionStornix::Type type, unsigned int channel) const override;
    bool GetCurrenUserInfo(std::string& name, int& priority) const override;

    // Keeps the recorder account of that name as the logged-in one and
    // remembers it in table User. False for login -1 or an empty name, for a
    // name the recorder has no account of, and (with the device SDK's code as
    // the last error) when the user configuration cannot be read. A failure
    // to remember the account does not fail the login.
    bool SetLoginUser(int loginID, const std::string& name);
    // Reads the logged-in account again after the recorder's accounts
    // changed. An account gone from its slot, or replaced there by another
    // name, ends the login; true either way. False without a login, and
    // (with the SDK's code as the last error) when the configuration cannot
    // be read.
    bool RefrashUser();

    // -1 before the first login.
    std::time_t GetLastUserLoginTime() const;
    // Empty without a logged-in account.
    std::string GetLoginUserName() const;
    std::string GetLoginPassword() const;
    // 255 without a logged-in account.
    std::uint8_t GetUserPriority() const;
    // The account remembered by the last login, also from an earlier run,
    // with its password decrypted; false when none is.
    static bool GetLastLoginUser(std::string& name, std::string& password);

private:
    mutable KPX_Mutex m_mutex;  // guards the four below
    std::int32_t m_iLoginID = -1;
    std::int64_t m_iUserIndex = -1;
    std::unique_ptr<Entry> m_pUserEntry;
    std::time_t m_tLoginTime = -1;
};

}  // namespace corvane
