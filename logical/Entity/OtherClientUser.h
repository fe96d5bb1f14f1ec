#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/RefCountedThreadSafe.h"

namespace corvane {

// The login remembered for one companion client program, stored (encrypted)
// as a row of table OtherClientUser. In memory the password is plain: it is
// never logged. A login has no lock: changes and reads of one login must not
// run concurrently.
class COtherClientUser : public Foundry::CRefCountedThreadSafe<COtherClientUser>
{
public:
    enum ClientType : std::int32_t
    {
        kAccessControlClient = 0,  // the system menu imports its data
        kVideoWallClient = 1,      // the system menu exports data to it
    };

    COtherClientUser(std::uint32_t id, const std::string& userName, const std::string& password, ClientType clientType,
                     bool autoLogin);
    virtual ~COtherClientUser();

    std::uint32_t GetID() const { return m_nID; }
    ClientType GetClientType() const { return m_eClientType; }
    bool IsAutoLogin() const { return m_bAutoLogin; }
    std::string GetUserName() const { return m_strUserName; }
    std::string GetPassword() const { return m_strPassword; }

    // Keeps the texts whole and rewrites the row, which holds their first 256
    // bytes; nothing is written when nothing differs. Always true.
    bool ModifyClientInfo(const std::string& userName, const std::string& password, bool autoLogin);

private:
    const std::uint32_t m_nID;
    const ClientType m_eClientType;
    std::string m_strUserName;
    std::string m_strPassword;
    bool m_bAutoLogin;
};

}  // namespace corvane
