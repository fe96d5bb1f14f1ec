#include "logical/System/DatabaseSession/UserSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Log.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

// The log names the row, never the account's name: the table keeps names
// encrypted, so the log must not hold them in clear.
bool EncryptName(const std::string& name, std::uint32_t id, std::string& stored)
{
    if (Foundry::Encrypt::Base64AndAESEncode(stored, name))
        return true;
    FOUNDRY_LOG_ERROR(kLogical, "Base64Encode error, [user ID %u]", id);
    return false;
}

// A login time that never happened is stored as NULL, so that it reads back
// as never rather than as the epoch.
Rowkeep::CSQLite3Value LoginTimeValue(std::int64_t lastLoginTime)
{
    if (lastLoginTime < 0)
        return nullptr;
    return Foundry::TimeUtil::TimeT2StrDatetime(lastLoginTime);
}

std::int64_t ReadLoginTime(Rowkeep::CSQLite3Recordset& rs, int column)
{
    return rs.GetString(column).empty() ? -1 : rs.GetDateTime(column);
}

bool ReadUserRow(Rowkeep::CSQLite3Recordset& rs, UserInfo& user)
{
    user = UserInfo();
    user.ID = SystemSessionUtil::ReadUInt(rs, 0);
    std::string name;
    if (!Foundry::Encrypt::AESBase64Decode(name, rs.GetString(1))) {
        FOUNDRY_LOG_ERROR(kLogical, "AESBase64Decode error, [user ID %u]", user.ID);
        return false;
    }
    user.Name = UserInfo::Cut(name);
    user.Password = UserInfo::Cut(rs.GetString(2));
    user.Role = static_cast<UserRole::Type>(rs.GetInt(3));
    user.LoginTimes = rs.GetInt(4);
    user.LastLoginTime = ReadLoginTime(rs, 5);
    return true;
}

}  // namespace

void UserSession::Query(std::vector<UserInfo>& users)
{
    Rowkeep::CSQLite3Recordset rs;
    SystemSessionUtil::SystemConn().Execute("SELECT * FROM User", rs);
    for (; !rs.IsEOF(); rs.Next()) {
        UserInfo user;
        if (ReadUserRow(rs, user))
            users.push_back(user);
    }
}

std::int32_t UserSession::QueryMaxID()
{
    return SystemSessionUtil::SystemConn().QueryMax("User");
}

void UserSession::Insert(const UserInfo& user)
{
    std::string storedName;
    if (!EncryptName(UserInfo::Cut(user.Name), user.ID, storedName))
        return;
    SystemSessionUtil::SystemConn().Execute(
        "INSERT INTO User (ID, Name, Password, Role, LoginTimes, LastLoginTime) VALUES (?, ?, ?, ?, ?, ?)",
        {user.ID, storedName, UserInfo::Cut(user.Password), user.Role, user.LoginTimes,
         LoginTimeValue(user.LastLoginTime)});
}

void UserSession::UpdateBasicInfo(const std::string& name, const std::string& password, UserRole::Type role,
                                  std::uint32_t id)
{
    std::string storedName;
    if (!EncryptName(UserInfo::Cut(name), id, storedName))
        return;
    SystemSessionUtil::SystemConn().Execute("UPDATE User SET Name = ?, Password = ?, Role = ? WHERE ID = ?",
                                            {storedName, UserInfo::Cut(password), role, id});
}

bool UserSession::UpdateLoginInfo(std::int32_t loginTimes, std::int64_t lastLoginTime, std::uint32_t id)
{
    return SystemSessionUtil::SystemConn().Execute("UPDATE User SET LoginTimes = ?, LastLoginTime = ? WHERE ID = ?",
                                            {loginTimes, LoginTimeValue(lastLoginTime), id});
}

void UserSession::Remove(std::uint32_t id)
{
    SystemSessionUtil::SystemConn().Execute("DELETE FROM User WHERE ID = ?", {id});
}

bool UserSession::SelectFirstUser(UserInfo& user)
{
    Rowkeep::CSQLite3Recordset rs;
    SystemSessionUtil::SystemConn().Execute("SELECT * FROM User WHERE ROWID = 1", rs);
    return !rs.IsEOF() && ReadUserRow(rs, user);
}

void UserSession::DeleteAll()
{
    SystemSessionUtil::SystemConn().Execute("DELETE FROM User");
}

bool UserSession::Begin()
{
    return SystemSessionUtil::SystemConn().Begin();
}

bool UserSession::Commit()
{
    return SystemSessionUtil::SystemConn().Commit();
}

}  // namespace corvane
