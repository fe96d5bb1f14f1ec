#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"
#include "logical/Entity/DatabaseSession/LoginCipher.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

constexpr std::size_t kLoginWidth = OtherClientUserInfo::kLoginWidth;

bool EncodeOtherClientUserLogin(const OtherClientUserInfo& user, std::string& storedName, std::string& storedPwd)
{
    return LoginCipher::Encode(Cut(user.UserName, kLoginWidth), Cut(user.UserPwd, kLoginWidth), storedName, storedPwd);
}

bool ReadOtherClientUser(Rowkeep::CSQLite3Recordset& rs, OtherClientUserInfo& user)
{
    user.ID = ReadID(rs, 0);
    user.OtherClientType = rs.GetInt(1);
    if (!LoginCipher::Decode(rs.GetString(2), rs.GetString(3), user.UserName, user.UserPwd))
        return false;
    user.UserName = Cut(user.UserName, kLoginWidth);
    user.UserPwd = Cut(user.UserPwd, kLoginWidth);
    user.AutoLogin = rs.GetInt(4);
    return true;
}

}  // namespace

void OtherClientUserSession::Query(std::vector<OtherClientUserInfo>& users)
{
    Rowkeep::CSQLite3Recordset rs;
    EntityConn().Execute("SELECT * FROM OtherClientUser", rs);
    for (; !rs.IsEOF(); rs.Next()) {
        OtherClientUserInfo user;
        if (ReadOtherClientUser(rs, user))
            users.push_back(user);
    }
}

std::int32_t OtherClientUserSession::QueryMaxID()
{
    return EntityConn().QueryMax("OtherClientUser");
}

void OtherClientUserSession::Insert(const OtherClientUserInfo& user)
{
    std::string storedName;
    std::string storedPwd;
    if (!EncodeOtherClientUserLogin(user, storedName, storedPwd))
        return;
    EntityConn().Execute(
        "INSERT INTO OtherClientUser (ID, OtherClientType, UserName, UserPwd, AutoLogin) VALUES (?, ?, ?, ?, ?)",
        {user.ID, user.OtherClientType, storedName, storedPwd, user.AutoLogin});
}

void OtherClientUserSession::Update(const OtherClientUserInfo& user)
{
    std::string storedName;
    std::string storedPwd;
    if (!EncodeOtherClientUserLogin(user, storedName, storedPwd))
        return;
    EntityConn().Execute("UPDATE OtherClientUser SET UserName = ?, UserPwd = ?, AutoLogin = ? WHERE ID = ?",
                         {storedName, storedPwd, user.AutoLogin, user.ID});
}

void OtherClientUserSession::Remove(unsigned int id)
{
    EntityConn().Execute("DELETE FROM OtherClientUser WHERE ID = ?", {id});
}

bool OtherClientUserSession::Begin()
{
    return EntityConn().Begin();
}

bool OtherClientUserSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
