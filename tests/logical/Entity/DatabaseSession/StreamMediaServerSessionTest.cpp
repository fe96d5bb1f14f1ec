#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"

namespace corvane::test {
namespace stream_media_server_session_test {

constexpr int kColumnCount = 5;

StreamMediaServerInfo Server(std::uint32_t id, const std::string& name)
{
    StreamMediaServerInfo server;
    server.ID = id;
    server.Name = name;
    server.Address = "relay.example";
    server.Port = 554;
    server.Protocol = Stream::ProtocolType(1);
    return server;
}

auto Fields(const StreamMediaServerInfo& s)
{
    return std::tie(s.ID, s.Name, s.Address, s.Port, s.Protocol);
}

std::vector<StreamMediaServerInfo> QueryAll()
{
    std::vector<StreamMediaServerInfo> servers;
    StreamMediaServerSession::Query(servers);
    return servers;
}

using StreamMediaServerSessionTest = DatabaseTest;

TEST_F(StreamMediaServerSessionTest, InsertedServerReadsBackUnchanged)
{
    EXPECT_TRUE(QueryAll().empty());
    EXPECT_EQ(0, StreamMediaServerSession::QueryMaxID());

    StreamMediaServerInfo server = Server(1, "O'Neil's relay");
    server.Port = 65535;
    server.Protocol = Stream::ProtocolType(3);
    StreamMediaServerSession::Insert(server);

    const auto servers = QueryAll();
    ASSERT_EQ(1u, servers.size());
    EXPECT_EQ(Fields(server), Fields(servers[0]));
    EXPECT_EQ("O'Neil's relay", StoredText("SELECT Name FROM SMS"));
    EXPECT_EQ(1, StreamMediaServerSession::QueryMaxID());
}

TEST_F(StreamMediaServerSessionTest, NameAndAddressAreCutTo64BytesOnWholeCharacters)
{
    StreamMediaServerInfo server = Server(1, std::string(63, 'n') + "\xE2\x82\xAC");  // a three-byte euro sign
    server.Address = std::string(80, 'a');
    StreamMediaServerSession::Insert(server);
    StreamMediaServerSession::Insert(Server(2, "b"));
    StreamMediaServerSession::UpdateBasicInfo(std::string(70, 'x'), std::string(62, 'y') + "\xC3\xA9\xC3\xA9", 1,
                                              Stream::ProtocolType(0), 2);

    const auto rows = StoredRows("SMS", kColumnCount);
    EXPECT_EQ(std::string(63, 'n'), rows[0][1]);
    EXPECT_EQ(std::string(64, 'a'), rows[0][2]);
    EXPECT_EQ(std::string(64, 'x'), rows[1][1]);
    EXPECT_EQ(std::string(62, 'y') + "\xC3\xA9", rows[1][2]);
}

TEST_F(StreamMediaServerSessionTest, EachUpdateChangesOnlyItsRow)
{
    StreamMediaServerInfo whole = Server(1, "New 'name'");
    whole.Address = "10.1.1.1";
    whole.Port = 0;
    whole.Protocol = Stream::ProtocolType(3);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"UpdateBasicInfo",
         [] { StreamMediaServerSession::UpdateBasicInfo("New 'name'", "10.1.1.1", 0, Stream::ProtocolType(3), 1); }},
        {"Update", [&] { StreamMediaServerSession::Update(whole); }},
    };
    for (const auto& [operation, update] : cases) {
        SCOPED_TRACE(operation);
        EntityDB().Execute("DELETE FROM SMS");
        StreamMediaServerSession::Insert(Server(1, "one"));
        StreamMediaServerSession::Insert(Server(2, "two"));
        auto expected = StoredRows("SMS", kColumnCount);
        expected[0] = {"1", "New 'name'", "10.1.1.1", "0", "3"};

        update();

        EXPECT_EQ(expected, StoredRows("SMS", kColumnCount));
        EXPECT_EQ(3, QueryAll().at(0).Protocol);
    }
}

TEST_F(StreamMediaServerSessionTest, RemoveDeletesOnlyItsRowAndIgnoresUnknownIDs)
{
    StreamMediaServerSession::Insert(Server(1, "one"));
    StreamMediaServerSession::Insert(Server(2, "two"));

    StreamMediaServerSession::Remove(9);
    EXPECT_EQ(2u, QueryAll().size());

    StreamMediaServerSession::Remove(1);
    const auto servers = QueryAll();
    ASSERT_EQ(1u, servers.size());
    EXPECT_EQ(2u, servers[0].ID);
}

}  // namespace stream_media_server_session_test
}  // namespace corvane::test
