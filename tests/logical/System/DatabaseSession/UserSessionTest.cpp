#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/DatabaseSession/EncryptedDatabaseTest.h"
#include "System/UserTables.h"
#include "logical/System/DatabaseSession/UserSession.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace user_session_test {

constexpr std::int64_t kNever = -1;
// A login in the year 2100: past what 32 bits of seconds hold.
constexpr std::int64_t kLateLogin = 4102444800;

auto Fields(const UserInfo& u)
{
    return std::tie(u.ID, u.Name, u.Password, u.Role, u.LoginTimes, u.LastLoginTime);
}

std::vector<UserInfo> QueryAll()
{
    std::vector<UserInfo> users;
    UserSession::Query(users);
    return users;
}

using UserSessionTest = EncryptedDatabaseTest;

TEST_F(UserSessionTest, EmptyTableHasNoRowsAndMaxIDZero)
{
    std::vector<UserInfo> users(1);
    UserSession::Query(users);
    EXPECT_EQ(1u, users.size()) << "Query appends";
    EXPECT_EQ(0, UserSession::QueryMaxID());
    UserInfo first;
    EXPECT_FALSE(UserSession::SelectFirstUser(first));
}

TEST_F(UserSessionTest, NameIsStoredEncryptedAndTextsWithQuotesReadBackUnchanged)
{
    const UserInfo user(1, "O'Neil", "digest'with'quotes", UserRole::Administrator, 3, 1700000000);
    UserSession::Insert(user);

    const std::vector<std::string> row = StoredUserRows().at(0);
    EXPECT_NE(user.Name, row[1]);
    EXPECT_EQ(user.Name, Decrypted(row[1]));
    EXPECT_EQ(user.Password, row[2]);
    const auto users = QueryAll();
    ASSERT_EQ(1u, users.size());
    EXPECT_EQ(Fields(user), Fields(users[0]));
    EXPECT_EQ(1, UserSession::QueryMaxID());
}

TEST_F(UserSessionTest, LoginTimesKeepAllTheirBits)
{
    struct Case
    {
        const char* what;
        std::int64_t inserted;
        std::int64_t updated;
    };
    const Case cases[] = {
        {"never logged in, then logged in", kNever, 1700000000},
        {"epoch, then beyond 32 bits", 0, kLateLogin},
        {"beyond 32 bits, then never again", kLateLogin, kNever},
    };
    std::uint32_t id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        UserSession::Insert(UserInfo(id, "user" + std::to_string(id), "d", UserRole::Operator, 0, c.inserted));
        EXPECT_EQ(c.inserted, QueryAll().back().LastLoginTime);

        UserSession::UpdateLoginInfo(7, c.updated, id);
        const UserInfo read = QueryAll().back();
        EXPECT_EQ(7, read.LoginTimes);
        EXPECT_EQ(c.updated, read.LastLoginTime);
    }
}

TEST_F(UserSessionTest, UpdateBasicInfoCutsTextsAndChangesOnlyItsRow)
{
    UserSession::Insert(UserInfo(1, "first", "d1", UserRole::SuperUser, 2, 100));
    UserSession::Insert(UserInfo(2, "second", "d2", UserRole::Operator, 0, kNever));
    const auto untouched = StoredUserRows().at(0);

    UserSession::UpdateBasicInfo(std::string(300, 'n'), std::string(300, 'p'), UserRole::Administrator, 2);

    const auto rows = StoredUserRows();
    EXPECT_EQ(untouched, rows.at(0));
    const UserInfo read = QueryAll().at(1);
    EXPECT_EQ(std::string(256, 'n'), read.Name);
    EXPECT_EQ(std::string(256, 'p'), read.Password);
    EXPECT_EQ(UserRole::Administrator, read.Role);
    EXPECT_EQ(kNever, read.LastLoginTime) << "the login columns are not touched";
}

TEST_F(UserSessionTest, RowWhoseNameDoesNotDecryptIsLeftOutAndLoggedWithoutItsText)
{
    StoreUserRow(1, "plainName", "d1", UserRole::SuperUser);
    UserSession::Insert(UserInfo(2, "second", "d2", UserRole::Operator, 0, kNever));
    LogCapture log;

    const auto users = QueryAll();
    UserInfo first;
    const bool foundFirst = UserSession::SelectFirstUser(first);

    ASSERT_EQ(1u, users.size());
    EXPECT_EQ(2u, users[0].ID);
    EXPECT_FALSE(foundFirst);
    EXPECT_TRUE(log.Contains("AESBase64Decode error, [")) << log.Text();
    EXPECT_FALSE(log.Contains("plainName"));
    EXPECT_EQ(2u, StoredUserRows().size()) << "the row stays for repair";
}

TEST_F(UserSessionTest, NameThatCannotBeEncryptedWritesNothing)
{
    UserSession::Insert(UserInfo(1, "first", "d1", UserRole::SuperUser, 0, kNever));
    const auto before = StoredUserRows();
    BreakAESParams();
    LogCapture log;

    UserSession::Insert(UserInfo(2, "secondName", "d2", UserRole::Operator, 0, kNever));
    UserSession::UpdateBasicInfo("renamedName", "newDigest", UserRole::SuperUser, 1);

    EXPECT_EQ(before, StoredUserRows());
    EXPECT_TRUE(log.Contains("Base64Encode error, [")) << log.Text();
    for (const char* secret : {"secondName", "renamedName", "newDigest"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(UserSessionTest, FirstUserIsTheAccountWithIDOneWhateverTheInsertOrder)
{
    UserSession::Insert(UserInfo(2, "admin", "d2", UserRole::Administrator, 0, kNever));
    UserSession::Insert(UserInfo(1, "super", "d1", UserRole::SuperUser, 5, 1700000000));

    UserInfo first;
    ASSERT_TRUE(UserSession::SelectFirstUser(first));
    EXPECT_EQ(Fields(UserInfo(1, "super", "d1", UserRole::SuperUser, 5, 1700000000)), Fields(first));
}

TEST_F(UserSessionTest, RemoveDeletesOneRowAndDeleteAllEvery)
{
    for (std::uint32_t id = 1; id <= 3; ++id)
        UserSession::Insert(UserInfo(id, "user" + std::to_string(id), "d", UserRole::Operator, 0, kNever));

    UserSession::Remove(2);
    const auto users = QueryAll();
    ASSERT_EQ(2u, users.size());
    EXPECT_EQ(1u, users[0].ID);
    EXPECT_EQ(3u, users[1].ID);
    EXPECT_EQ(3, UserSession::QueryMaxID());

    UserSession::DeleteAll();
    EXPECT_TRUE(QueryAll().empty());
}

}  // namespace user_session_test
}  // namespace corvane::test
