#include "logical/Entity/DatabaseSession/StorageServerSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"
#include "logical/Entity/DatabaseSession/LoginCipher.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

constexpr std::size_t kStorageServerTextWidth = StorageServerInfo::kTextWidth;
constexpr std::size_t kLongTextWidth = StorageServerInfo::kLongTextWidth;

// Name, LoginMode, LoginAddress, LoginPort, UserName, UserPwd and
// LoginServerID as stored, appended to `values`; false when the login cannot
// be encrypted.
bool AppendBasicValues(const StorageServerInfo& server, Rowkeep::CSQLite3Params& values)
{
    std::string storedName;
    std::string storedPwd;
    if (!LoginCipher::Encode(Cut(server.UserName, kStorageServerTextWidth),
                             Cut(server.UserPwd, kStorageServerTextWidth), storedName, storedPwd)) {
        return false;
    }
    values.insert(values.end(),
                  {Cut(server.Name, kStorageServerTextWidth), server.LoginMode,
                   Cut(server.LoginAddress, kStorageServerTextWidth), static_cast<unsigned int>(server.LoginPort),
                   storedName, storedPwd, Cut(server.LoginServerID, kLongTextWidth)});
    return true;
}

bool ReadStorageServer(Rowkeep::CSQLite3Recordset& rs, StorageServerInfo& server)
{
    server.ID = ReadID(rs, 0);
    server.Name = ReadText(rs, 1, kStorageServerTextWidth);
    server.LoginMode = rs.GetInt(2);
    server.LoginAddress = ReadText(rs, 3, kStorageServerTextWidth);
    server.LoginPort = static_cast<std::uint16_t>(rs.GetInt(4));
    if (!LoginCipher::Decode(rs.GetString(5), rs.GetString(6), server.UserName, server.UserPwd))
        return false;
    server.UserName = Cut(server.UserName, kStorageServerTextWidth);
    server.UserPwd = Cut(server.UserPwd, kStorageServerTextWidth);
    server.LoginServerID = ReadText(rs, 7, kLongTextWidth);
    server.SN = ReadText(rs, 8, kLongTextWidth);
    return true;
}

}  // namespace

void StorageServerSession::Query(std::vector<StorageServerInfo>& servers)
{
    Rowkeep::CSQLite3Recordset rs;
    EntityConn().Execute("SELECT * FROM StorageServer", rs);
    for (; !rs.IsEOF(); rs.Next()) {
        StorageServerInfo server;
        if (ReadStorageServer(rs, server))
            servers.push_back(server);
    }
}

std::uint32_t StorageServerSession::QueryMaxID()
{
    return static_cast<std::uint32_t>(EntityConn().QueryMax("StorageServer"));
}

void StorageServerSession::Insert(const StorageServerInfo& server)
{
    Rowkeep::CSQLite3Params values{server.ID};
    if (!AppendBasicValues(server, values))
        return;
    values.emplace_back(Cut(server.SN, kLongTextWidth));
    EntityConn().Execute(
        "INSERT INTO StorageServer (ID, Name, LoginMode, LoginAddress, LoginPort, UserName, UserPwd,"
        " LoginServerID, SN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
}

void StorageServerSession::UpdateBasicInfo(const std::string& name, int loginMode, const std::string& loginAddress,
                                           unsigned short loginPort, const std::string& userName,
                                           const std::string& userPwd, const std::string& loginServerID,
                                           std::uint32_t id)
{
    StorageServerInfo server;
    server.Name = name;
    server.LoginMode = loginMode;
    server.LoginAddress = loginAddress;
    server.LoginPort = loginPort;
    server.UserName = userName;
    server.UserPwd = userPwd;
    server.LoginServerID = loginServerID;
    Rowkeep::CSQLite3Params values;
    if (!AppendBasicValues(server, values))
        return;
    values.emplace_back(id);
    EntityConn().Execute(
        "UPDATE StorageServer SET Name = ?, LoginMode = ?, LoginAddress = ?, LoginPort = ?,"
        " UserName = ?, UserPwd = ?, LoginServerID = ? WHERE ID = ?",
        values);
}

void StorageServerSession::Update(const StorageServerInfo& server)
{
    Rowkeep::CSQLite3Params values;
    if (!AppendBasicValues(server, values))
        return;
    values.emplace_back(Cut(server.SN, kLongTextWidth));
    values.emplace_back(server.ID);
    EntityConn().Execute(
        "UPDATE StorageServer SET Name = ?, LoginMode = ?, LoginAddress = ?, LoginPort = ?,"
        " UserName = ?, UserPwd = ?, LoginServerID = ?, SN = ? WHERE ID = ?",
        values);
}

void StorageServerSession::Remove(std::uint32_t id)
{
    EntityConn().Execute("DELETE FROM StorageServer WHERE ID = ?", {id});
}

bool StorageServerSession::Begin()
{
    return EntityConn().Begin();
}

bool StorageServerSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
