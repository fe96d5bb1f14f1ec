#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

constexpr std::size_t kStreamMediaServerTextWidth = StreamMediaServerInfo::kTextWidth;

StreamMediaServerInfo ReadStreamMediaServer(Rowkeep::CSQLite3Recordset& rs)
{
    StreamMediaServerInfo server;
    server.ID = ReadID(rs, 0);
    server.Name = ReadText(rs, 1, kStreamMediaServerTextWidth);
    server.Address = ReadText(rs, 2, kStreamMediaServerTextWidth);
    server.Port = static_cast<std::uint16_t>(rs.GetInt(3));
    server.Protocol = static_cast<Stream::ProtocolType>(rs.GetInt(4));
    return server;
}

}  // namespace

void StreamMediaServerSession::Query(std::vector<StreamMediaServerInfo>& servers)
{
    Rowkeep::CSQLite3Recordset rs;
    EntityConn().Execute("SELECT * FROM SMS", rs);
    for (; !rs.IsEOF(); rs.Next())
        servers.push_back(ReadStreamMediaServer(rs));
}

std::int32_t StreamMediaServerSession::QueryMaxID()
{
    return EntityConn().QueryMax("SMS");
}

void StreamMediaServerSession::Insert(const StreamMediaServerInfo& server)
{
    EntityConn().Execute(
        "INSERT INTO SMS (ID, Name, Address, Port, Protocol) VALUES (?, ?, ?, ?, ?)",
        {server.ID, Cut(server.Name, kStreamMediaServerTextWidth), Cut(server.Address, kStreamMediaServerTextWidth),
         static_cast<unsigned int>(server.Port), static_cast<std::int32_t>(server.Protocol)});
}

void StreamMediaServerSession::UpdateBasicInfo(const std::string& name, const std::string& address, unsigned short port,
                                               Stream::ProtocolType protocol, unsigned int id)
{
    EntityConn().Execute("UPDATE SMS SET Name = ?, Address = ?, Port = ?, Protocol = ? WHERE ID = ?",
                         {Cut(name, kStreamMediaServerTextWidth), Cut(address, kStreamMediaServerTextWidth),
                          static_cast<unsigned int>(port), static_cast<std::int32_t>(protocol), id});
}

void StreamMediaServerSession::Update(const StreamMediaServerInfo& server)
{
    UpdateBasicInfo(server.Name, server.Address, server.Port, server.Protocol, server.ID);
}

void StreamMediaServerSession::Remove(unsigned int id)
{
    EntityConn().Execute("DELETE FROM SMS WHERE ID = ?", {id});
}

}  // namespace corvane
