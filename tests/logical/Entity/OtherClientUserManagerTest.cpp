#include "logical/Entity/OtherClientUserManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Entity/DatabaseSession/EncryptedDatabaseTest.h"
#include "Entity/DatabaseSession/EntityRows.h"
#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace other_client_user_manager_test {

constexpr int kColumnCount = 5;
const COtherClientUserManager::ClientType kAccessControl = COtherClientUser::kAccessControlClient;
const COtherClientUserManager::ClientType kVideoWall = COtherClientUser::kVideoWallClient;

// A stored row as plain text: ID, client type, user name, password, auto-login.
struct StoredLogin
{
    std::string id;
    std::string clientType;
    std::string userName;
    std::string password;
    std::string autoLogin;

    bool operator==(const StoredLogin& other) const
    {
        return std::tie(id, clientType, userName, password, autoLogin) ==
               std::tie(other.id, other.clientType, other.userName, other.password, other.autoLogin);
    }
};

void PrintTo(const StoredLogin& login, std::ostream* out)
{
    *out << "{" << login.id << ", " << login.clientType << ", " << login.userName << ", " << login.password << ", "
         << login.autoLogin << "}";
}

void StoreRow(std::uint32_t id, std::int32_t clientType, const std::string& userName, std::int32_t autoLogin)
{
    OtherClientUserInfo row;
    row.ID = id;
    row.OtherClientType = clientType;
    row.UserName = userName;
    row.UserPwd = userName + "-pwd";
    row.AutoLogin = autoLogin;
    OtherClientUserSession::Insert(row);
}

class OtherClientUserManagerTest : public EncryptedDatabaseTest
{
protected:
    // Every row, decrypted.
    static std::vector<StoredLogin> StoredLogins()
    {
        std::vector<StoredLogin> logins;
        for (const std::vector<std::string>& row : StoredRows("OtherClientUser", kColumnCount))
            logins.push_back({row[0], row[1], Decrypted(row[2]), Decrypted(row[3]), row[4]});
        return logins;
    }
};

TEST_F(OtherClientUserManagerTest, ACreatedLoginIsStoredEncryptedAndFoundByItsClientType)
{
    COtherClientUserManager manager;
    LogCapture log;
    EXPECT_FALSE(manager.FindOtherClientByClientType(kVideoWall));

    const auto wall = manager.CreateOtherClientUser(kVideoWall, "wall-admin", "wall-secret", true);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->GetID(), 1u);
    EXPECT_EQ(wall->GetClientType(), kVideoWall);
    EXPECT_EQ(wall->GetUserName(), "wall-admin");
    EXPECT_EQ(wall->GetPassword(), "wall-secret");
    EXPECT_TRUE(wall->IsAutoLogin());
    const std::vector<std::vector<std::string>> rows = StoredRows("OtherClientUser", kColumnCount);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][3], Encrypted("wall-secret")) << "never stored in clear";
    EXPECT_EQ(StoredLogins(), (std::vector<StoredLogin>{{"1", "1", "wall-admin", "wall-secret", "1"}}));

    EXPECT_EQ(manager.FindOtherClientByClientType(kVideoWall), wall);
    EXPECT_FALSE(manager.FindOtherClientByClientType(kAccessControl));
    EXPECT_FALSE(log.Contains("wall-secret"));
}

TEST_F(OtherClientUserManagerTest, AClientTypeKeepsItsFirstLogin)
{
    COtherClientUserManager manager;
    const auto first = manager.CreateOtherClientUser(kVideoWall, "first", "pwd-1", false);
    ASSERT_TRUE(first);

    EXPECT_FALSE(manager.CreateOtherClientUser(kVideoWall, "second", "pwd-2", true));
    EXPECT_EQ(manager.FindOtherClientByClientType(kVideoWall), first);
    EXPECT_EQ(StoredLogins().size(), 1u) << "nothing written for the refused login";

    const auto access = manager.CreateOtherClientUser(kAccessControl, "operator", "pwd-3", false);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->GetID(), 2u);
}

TEST_F(OtherClientUserManagerTest, ANewIDFollowsTheLargestStoredID)
{
    StoreRow(6, kVideoWall, "stored", 0);
    COtherClientUserManager manager;
    const auto created = manager.CreateOtherClientUser(kAccessControl, "operator", "pwd", false);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetID(), 7u);
}

TEST_F(OtherClientUserManagerTest, TextsBeyond256BytesAreCutInTheRowAndOnlyThereWhenChanged)
{
    const std::string longName(300, 'u');
    const std::string longPassword(300, 'p');
    const std::string rowName = longName.substr(0, 256);
    const std::string rowPassword = longPassword.substr(0, 256);
    COtherClientUserManager manager;

    const auto created = manager.CreateOtherClientUser(kVideoWall, longName, longPassword, false);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetUserName(), rowName) << "as the row holds it";
    EXPECT_EQ(created->GetPassword(), rowPassword);
    EXPECT_EQ(StoredLogins(), (std::vector<StoredLogin>{{"1", "1", rowName, rowPassword, "0"}}));

    const auto modified = manager.CreateOtherClientUser(kAccessControl, "operator", "pwd", false);
    ASSERT_TRUE(modified);
    EXPECT_TRUE(modified->ModifyClientInfo(longName, longPassword, true));
    EXPECT_EQ(modified->GetUserName(), longName) << "kept whole";
    EXPECT_EQ(modified->GetPassword(), longPassword);
    EXPECT_EQ(StoredLogins().at(1), (StoredLogin{"2", "0", rowName, rowPassword, "1"}));
}

TEST_F(OtherClientUserManagerTest, ModifyClientInfoRewritesTheRowOnlyForAChange)
{
    struct Case
    {
        const char* what;
        std::string userName;
        std::string password;
        bool autoLogin;
        StoredLogin stored;
    };
    // The row is tampered with first, so a rewrite shows.
    const StoredLogin untouched{"1", "0", "tampered", "tampered", "9"};
    const Case cases[] = {
        {"nothing differs", "operator", "pwd", false, untouched},
        {"auto-login only", "operator", "pwd", true, {"1", "0", "operator", "pwd", "1"}},
        {"password only", "operator", "new-pwd", false, {"1", "0", "operator", "new-pwd", "0"}},
        {"user name only", "admin", "pwd", false, {"1", "0", "admin", "pwd", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntityDB().Execute("DELETE FROM OtherClientUser");
        COtherClientUserManager manager;
        const auto login = manager.CreateOtherClientUser(kAccessControl, "operator", "pwd", false);
        ASSERT_TRUE(login);
        EntityDB().Execute("UPDATE OtherClientUser SET UserName = ?, UserPwd = ?, AutoLogin = 9",
                           {Encrypted("tampered"), Encrypted("tampered")});

        EXPECT_TRUE(login->ModifyClientInfo(c.userName, c.password, c.autoLogin));

        EXPECT_EQ(login->GetUserName(), c.userName);
        EXPECT_EQ(login->GetPassword(), c.password);
        EXPECT_EQ(login->IsAutoLogin(), c.autoLogin);
        EXPECT_EQ(StoredLogins(), (std::vector<StoredLogin>{c.stored}));
    }
}

TEST_F(OtherClientUserManagerTest, LoadingKeepsTheFirstRowOfEachClientType)
{
    StoreRow(1, kAccessControl, "first", 5);
    StoreRow(2, kAccessControl, "second", 0);
    StoreRow(3, kVideoWall, "wall", 0);

    COtherClientUserManager manager;

    const auto access = manager.FindOtherClientByClientType(kAccessControl);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->GetID(), 1u);
    EXPECT_EQ(access->GetUserName(), "first");
    EXPECT_EQ(access->GetPassword(), "first-pwd");
    EXPECT_TRUE(access->IsAutoLogin()) << "any non-zero AutoLogin";
    const auto wall = manager.FindOtherClientByClientType(kVideoWall);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->GetUserName(), "wall");
    EXPECT_FALSE(wall->IsAutoLogin());
    EXPECT_FALSE(manager.CreateOtherClientUser(kVideoWall, "another", "pwd", false));
}

TEST_F(OtherClientUserManagerTest, ALoginThatCannotBeEncryptedIsKeptInMemoryOnly)
{
    COtherClientUserManager manager;
    BreakAESParams();
    LogCapture log;

    const auto login = manager.CreateOtherClientUser(kVideoWall, "wall-admin", "wall-secret", false);

    ASSERT_TRUE(login);
    EXPECT_EQ(login->GetPassword(), "wall-secret");
    EXPECT_EQ(manager.FindOtherClientByClientType(kVideoWall), login);
    EXPECT_TRUE(StoredRows("OtherClientUser", kColumnCount).empty());
    EXPECT_TRUE(log.Contains("encode is failed")) << log.Text();
    EXPECT_FALSE(log.Contains("wall-secret"));
}

}  // namespace other_client_user_manager_test
}  // namespace corvane::test
