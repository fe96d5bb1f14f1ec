#include "logical/Entity/OtherClientUser.h"

#include "logical/Entity/DatabaseSession/OtherClientUserInfo.h"
#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"

namespace corvane {

COtherClientUser::COtherClientUser(std::uint32_t id, const std::string& userName, const std::string& password,
                                   ClientType clientType, bool autoLogin)
    : m_nID(id), m_eClientType(clientType), m_strUserName(userName), m_strPassword(password), m_bAutoLogin(autoLogin)
{
}

COtherClientUser::~COtherClientUser() = default;

bool COtherClientUser::ModifyClientInfo(const std::string& userName, const std::string& password, bool autoLogin)
{
    if (userName == m_strUserName && password == m_strPassword && autoLogin == m_bAutoLogin)
        return true;
    m_strUserName = userName;
    m_strPassword = password;
    m_bAutoLogin = autoLogin;

    // The session cuts both texts to the row's width and encrypts them.
    OtherClientUserInfo row;
    row.ID = m_nID;
    row.OtherClientType = m_eClientType;
    row.UserName = m_strUserName;
    row.UserPwd = m_strPassword;
    row.AutoLogin = m_bAutoLogin ? 1 : 0;
    OtherClientUserSession::Update(row);
    return true;
}

}  // namespace corvane
