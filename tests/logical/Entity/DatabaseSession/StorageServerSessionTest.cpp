#include <functional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "EncryptedDatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/StorageServerSession.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace storage_server_session_test {

constexpr int kColumnCount = 9;

StorageServerInfo Server(std::uint32_t id)
{
    StorageServerInfo server;
    server.ID = id;
    server.Name = "Store 'east'";
    server.LoginMode = 1;
    server.LoginAddress = "store'.local";
    server.LoginPort = 6001;
    server.UserName = "O'Neil";
    server.UserPwd = "it's secret";
    server.LoginServerID = "login-'server'";
    server.SN = "SN'" + std::to_string(id);
    return server;
}

auto Fields(const StorageServerInfo& s)
{
    return std::tie(s.ID, s.Name, s.LoginMode, s.LoginAddress, s.LoginPort, s.UserName, s.UserPwd, s.LoginServerID,
                    s.SN);
}

std::vector<StorageServerInfo> QueryAll()
{
    std::vector<StorageServerInfo> servers;
    StorageServerSession::Query(servers);
    return servers;
}

using StorageServerSessionTest = EncryptedDatabaseTest;

TEST_F(StorageServerSessionTest, ServerWithQuotesIsStoredWithItsLoginEncryptedAndReadBackUnchanged)
{
    EXPECT_TRUE(QueryAll().empty());
    EXPECT_EQ(0u, StorageServerSession::QueryMaxID());
    LogCapture log;

    StorageServerSession::Insert(Server(3));

    const std::vector<std::string> row = StoredRows("StorageServer", kColumnCount).at(0);
    EXPECT_NE("O'Neil", row[5]);
    EXPECT_NE("it's secret", row[6]);
    EXPECT_EQ("O'Neil", Decrypted(row[5]));
    EXPECT_EQ("it's secret", Decrypted(row[6]));
    const auto servers = QueryAll();
    ASSERT_EQ(1u, servers.size());
    EXPECT_EQ(Fields(Server(3)), Fields(servers[0]));
    EXPECT_EQ(3u, StorageServerSession::QueryMaxID());
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(StorageServerSessionTest, RowThatDoesNotDecryptIsSkippedAndLogged)
{
    struct Case
    {
        const char* column;
        const char* logText;
    };
    const Case cases[] = {
        {"UserName", "The storage server name decode is failed!"},
        {"UserPwd", "The storage server password decode is failed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EntityDB().Execute("DELETE FROM StorageServer");
        StorageServerSession::Insert(Server(1));
        StorageServerSession::Insert(Server(2));
        EntityDB().Execute(std::string("UPDATE StorageServer SET ") + c.column + " = 'not=base64' WHERE ID = 1");
        LogCapture log;

        const auto servers = QueryAll();

        ASSERT_EQ(1u, servers.size());
        EXPECT_EQ(Fields(Server(2)), Fields(servers[0]));
        EXPECT_TRUE(log.Contains(c.logText)) << log.Text();
    }
}

TEST_F(StorageServerSessionTest, FailedEncryptionWritesNothing)
{
    StorageServerSession::Insert(Server(1));
    const auto before = StoredRows("StorageServer", kColumnCount);
    BreakAESParams();
    LogCapture log;

    StorageServerSession::Insert(Server(2));
    StorageServerSession::UpdateBasicInfo("n", 0, "a", 1, "u", "new secret", "l", 1);
    StorageServerInfo changed = Server(1);
    changed.UserPwd = "new secret";
    StorageServerSession::Update(changed);

    EXPECT_EQ(before, StoredRows("StorageServer", kColumnCount));
    EXPECT_TRUE(log.Contains("The storage server name encode is failed!"));
    EXPECT_FALSE(log.Contains("new secret"));
}

TEST_F(StorageServerSessionTest, EachUpdateChangesOnlyItsColumnsOfOnlyItsRow)
{
    StorageServerInfo whole = Server(1);
    whole.Name = std::string(70, 'n');
    whole.LoginServerID = std::string(300, 'l');
    whole.SN = std::string(254, 's') + "\xC3\xA9";  // 256 bytes, the last character two bytes
    struct Case
    {
        const char* operation;
        std::function<void()> update;
        std::vector<std::string> row;  // row 1 as stored afterwards
    };
    const std::vector<Case> cases = {
        {"UpdateBasicInfo",
         [] {
             StorageServerSession::UpdateBasicInfo("N'2", 2, "host'2", 7000, "u'2", "p'2", std::string(300, 'l'), 1);
         },
         {"1", "N'2", "2", "host'2", "7000", Encrypted("u'2"), Encrypted("p'2"), std::string(255, 'l'), "SN'1"}},
        {"Update",
         [&] { StorageServerSession::Update(whole); },
         {"1", std::string(64, 'n'), "1", "store'.local", "6001", Encrypted("O'Neil"), Encrypted("it's secret"),
          std::string(255, 'l'), std::string(254, 's')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        EntityDB().Execute("DELETE FROM StorageServer");
        StorageServerSession::Insert(Server(1));
        StorageServerSession::Insert(Server(2));
        auto expected = StoredRows("StorageServer", kColumnCount);
        expected[0] = c.row;

        c.update();

        EXPECT_EQ(expected, StoredRows("StorageServer", kColumnCount));
    }
}

TEST_F(StorageServerSessionTest, RemoveDeletesOnlyItsRow)
{
    StorageServerSession::Insert(Server(1));
    StorageServerSession::Insert(Server(2));

    StorageServerSession::Remove(1);

    const auto servers = QueryAll();
    ASSERT_EQ(1u, servers.size());
    EXPECT_EQ(2u, servers[0].ID);
}

}  // namespace storage_server_session_test
}  // namespace corvane::test
