#include <functional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "EncryptedDatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace other_client_user_session_test {

constexpr int kColumnCount = 5;

OtherClientUserInfo User(std::uint32_t id, int clientType)
{
    OtherClientUserInfo user;
    user.ID = id;
    user.OtherClientType = clientType;
    user.UserName = "O'Neil";
    user.UserPwd = "it's secret";
    user.AutoLogin = 1;
    return user;
}

auto Fields(const OtherClientUserInfo& u)
{
    return std::tie(u.ID, u.OtherClientType, u.UserName, u.UserPwd, u.AutoLogin);
}

std::vector<OtherClientUserInfo> QueryAll()
{
    std::vector<OtherClientUserInfo> users;
    OtherClientUserSession::Query(users);
    return users;
}

using OtherClientUserSessionTest = EncryptedDatabaseTest;

TEST_F(OtherClientUserSessionTest, LoginWithQuotesIsStoredEncryptedAndReadBackUnchanged)
{
    EXPECT_TRUE(QueryAll().empty());
    EXPECT_EQ(0, OtherClientUserSession::QueryMaxID());
    LogCapture log;

    OtherClientUserSession::Insert(User(1, 0));

    const std::vector<std::string> row = StoredRows("OtherClientUser", kColumnCount).at(0);
    EXPECT_NE("O'Neil", row[2]);
    EXPECT_NE("it's secret", row[3]);
    EXPECT_EQ("O'Neil", Decrypted(row[2]));
    EXPECT_EQ("it's secret", Decrypted(row[3]));
    const auto users = QueryAll();
    ASSERT_EQ(1u, users.size());
    EXPECT_EQ(Fields(User(1, 0)), Fields(users[0]));
    EXPECT_EQ(1, OtherClientUserSession::QueryMaxID());
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(OtherClientUserSessionTest, RowThatDoesNotDecryptIsSkippedAndLogged)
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
        EntityDB().Execute("DELETE FROM OtherClientUser");
        OtherClientUserSession::Insert(User(1, 0));
        OtherClientUserSession::Insert(User(2, 1));
        EntityDB().Execute(std::string("UPDATE OtherClientUser SET ") + c.column + " = 'plain text' WHERE ID = 1");
        LogCapture log;

        const auto users = QueryAll();

        ASSERT_EQ(1u, users.size());
        EXPECT_EQ(Fields(User(2, 1)), Fields(users[0]));
        EXPECT_TRUE(log.Contains(c.logText)) << log.Text();
    }
}

TEST_F(OtherClientUserSessionTest, FailedEncryptionWritesNothing)
{
    OtherClientUserSession::Insert(User(1, 0));
    const auto before = StoredRows("OtherClientUser", kColumnCount);
    BreakAESParams();
    LogCapture log;

    OtherClientUserSession::Insert(User(2, 1));
    OtherClientUserInfo changed = User(1, 0);
    changed.UserPwd = "new secret";
    changed.AutoLogin = 0;
    OtherClientUserSession::Update(changed);

    EXPECT_EQ(before, StoredRows("OtherClientUser", kColumnCount));
    EXPECT_TRUE(log.Contains("The storage server name encode is failed!"));
    EXPECT_FALSE(log.Contains("new secret"));
}

TEST_F(OtherClientUserSessionTest, LoginIsCutTo256BytesOnWholeCharacters)
{
    OtherClientUserInfo user = User(1, 0);
    user.UserName = std::string(300, 'u');
    user.UserPwd = std::string(255, 'p') + "\xC3\xA9";  // 257 bytes, the last character two bytes
    OtherClientUserSession::Insert(user);

    const std::vector<std::string> row = StoredRows("OtherClientUser", kColumnCount).at(0);
    EXPECT_EQ(std::string(256, 'u'), Decrypted(row[2]));
    EXPECT_EQ(std::string(255, 'p'), Decrypted(row[3]));
    EXPECT_EQ(std::string(256, 'u'), QueryAll().at(0).UserName);
}

TEST_F(OtherClientUserSessionTest, UpdateChangesTheLoginOfOnlyItsRowAndNeverTheClientType)
{
    OtherClientUserSession::Insert(User(1, 0));
    OtherClientUserSession::Insert(User(2, 1));
    auto expected = StoredRows("OtherClientUser", kColumnCount);
    expected[0] = {"1", "0", Encrypted("new'user"), Encrypted("new'pwd"), "0"};

    OtherClientUserInfo changed;
    changed.ID = 1;
    changed.OtherClientType = 1;
    changed.UserName = "new'user";
    changed.UserPwd = "new'pwd";
    changed.AutoLogin = 0;
    OtherClientUserSession::Update(changed);

    EXPECT_EQ(expected, StoredRows("OtherClientUser", kColumnCount));
}

TEST_F(OtherClientUserSessionTest, RemoveDeletesOnlyItsRow)
{
    OtherClientUserSession::Insert(User(1, 0));
    OtherClientUserSession::Insert(User(2, 1));

    OtherClientUserSession::Remove(1);

    const auto users = QueryAll();
    ASSERT_EQ(1u, users.size());
    EXPECT_EQ(2u, users[0].ID);
}

}  // namespace other_client_user_session_test
}  // namespace corvane::test
