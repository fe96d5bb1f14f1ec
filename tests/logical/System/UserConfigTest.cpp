#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/DatabaseSession/EncryptedDatabaseTest.h"
#include "RunningLoops.h"
#include "System/UserTables.h"
#include "libFoundry/Error.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/UserSession.h"
#include "logical/System/StoredPassword.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "support/FaultyDisk.h"
#include "support/FewPasswordRounds.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace user_config_test {

// What a page passes for a typed password.
std::string Digest(const std::string& password)
{
    return CUserConfig::PasswordDigest(password);
}

// Whether the account's stored password is the salted form of the digest.
bool StoresSalted(const CUser& user, const std::string& digest)
{
    return StoredPassword::Check(user.GetPassword(), digest, user.GetID()) == StoredPassword::Match::Matched;
}

std::int32_t LastErrorCode()
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    EXPECT_EQ(Foundry::Error::kSourceClient, error.source);
    return error.code;
}

void ClearLastError()
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, 0});
}

auto Fields(const UserStruct& u)
{
    return std::tie(u.ID, u.Name, u.Password, u.Role, u.LoginTimes, u.LastLoginTime);
}

Permission Right(Permission::Type type, std::int32_t iParam, const std::string& sParam = std::string(),
                 const std::string& deviceGUID = std::string())
{
    Permission permission;
    permission.type = type;
    permission.IParam = iParam;
    permission.SParam = sParam;
    permission.DeviceGUID = deviceGUID;
    return permission;
}

class CRecordingUserObserver : public CUserConfigObserver
{
public:
    void UpdateUserConfigState(const Param& param) override
    {
        params.push_back(param);
        threads.push_back(std::this_thread::get_id());
    }

    std::vector<Param> params;
    std::vector<std::thread::id> threads;
};

// Sets the account limit for one test.
class CUserLimit
{
public:
    explicit CUserLimit(std::uint64_t users) : m_nPrevious(Config()->GetMaxNumOfUsers()) { Set(users); }
    ~CUserLimit() { Set(m_nPrevious); }

private:
    static CCustomConfig* Config() { return Foundry::CSingleton<CCustomConfig>::Instance(); }
    static void Set(std::uint64_t users)
    {
        const auto keep = CCustomConfig::kUnchanged;
        Config()->Init(keep, keep, keep, keep, keep, users, nullptr);
    }

    std::uint64_t m_nPrevious;
};

class UserConfigTest : public EncryptedDatabaseTest
{
protected:
    void SetUp() override
    {
        EncryptedDatabaseTest::SetUp();
        m_config = std::make_unique<CUserConfig>();
        m_config->InitConfig();
    }

    void TearDown() override
    {
        m_config.reset();
        EncryptedDatabaseTest::TearDown();
    }

    // The accounts as the next start finds them.
    void Restart()
    {
        m_config = std::make_unique<CUserConfig>();
        m_config->InitConfig();
    }

    // An account whose password is its name followed by "-pw".
    CUser* Create(const std::string& name, UserRole::Type role)
    {
        CUser* user = m_config->CreateUser(name, Digest(name + "-pw"), role);
        EXPECT_NE(nullptr, user) << name;
        return user;
    }

    bool Login(const std::string& name) { return m_config->UserLogin(name, Digest(name + "-pw")); }

    bool Verify(const Permission& p) const
    {
        return m_config->VerifyCurrentUserPermission(p.type, p.IParam, -1, p.SParam, p.DeviceGUID);
    }

    std::vector<UserStruct> AllUsers() const
    {
        std::vector<UserStruct> users;
        m_config->GetAllUserStructs(users);
        return users;
    }

    CRunningLoops m_loops;
    CFewPasswordRounds m_rounds;
    std::unique_ptr<CUserConfig> m_config;
};

TEST_F(UserConfigTest, CreateUserKeepsTheSuperUserFirstAndOnlyAndRefusesWithItsCode)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, UserRole::Type>> existing;
        std::uint64_t limit;
        const char* name;
        std::int32_t role;
        std::int32_t error;  // 0: created
        std::uint32_t id;
    };
    const std::uint64_t kDefaultLimit = 51;
    const Case cases[] = {
        {"first account is the super user", {}, kDefaultLimit, "root", UserRole::SuperUser, 0, 1},
        {"first account as administrator", {}, kDefaultLimit, "root", UserRole::Administrator, 523, 0},
        {"first account as operator", {}, kDefaultLimit, "root", UserRole::Operator, 523, 0},
        {"second super user", {{"root", UserRole::SuperUser}}, kDefaultLimit, "other", UserRole::SuperUser, 523, 0},
        {"unknown role", {{"root", UserRole::SuperUser}}, kDefaultLimit, "other", 3, 1, 0},
        {"name in use", {{"root", UserRole::SuperUser}}, kDefaultLimit, "root", UserRole::Operator, 528, 0},
        {"name differing in case only",
         {{"root", UserRole::SuperUser}},
         kDefaultLimit,
         "Root",
         UserRole::Operator,
         0,
         2},
        {"limit reached, new name",
         {{"root", UserRole::SuperUser}, {"a", UserRole::Operator}},
         2,
         "b",
         UserRole::Operator,
         527,
         0},
        {"limit reached, name in use",
         {{"root", UserRole::SuperUser}, {"a", UserRole::Operator}},
         2,
         "a",
         UserRole::Operator,
         527,
         0},
        {"under the limit, name in use",
         {{"root", UserRole::SuperUser}, {"a", UserRole::Operator}},
         3,
         "a",
         UserRole::Operator,
         528,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemDB().Execute("DELETE FROM User");
        m_config->InitConfig();
        for (const auto& account : c.existing)
            Create(account.first, account.second);
        const CUserLimit limit(c.limit);
        const auto rowsBefore = StoredUserRows();
        ClearLastError();

        CUser* created = m_config->CreateUser(c.name, Digest("pw"), static_cast<UserRole::Type>(c.role));

        if (c.error != 0) {
            EXPECT_EQ(nullptr, created);
            EXPECT_EQ(c.error, LastErrorCode());
            EXPECT_EQ(rowsBefore, StoredUserRows());
            EXPECT_EQ(c.existing.size(), AllUsers().size());
            continue;
        }
        ASSERT_NE(nullptr, created);
        EXPECT_EQ(c.id, created->GetID());
        EXPECT_EQ(created, m_config->FindUser(c.id));
        EXPECT_EQ(created, m_config->FindUserByName(c.name));
        EXPECT_EQ(-1, created->GetLastLoginTime());
    }
}

TEST_F(UserConfigTest, AccountsSurviveARestartWithTheirNamesStoredEncrypted)
{
    Create("root", UserRole::SuperUser);
    CUser* admin = Create("O'Admin", UserRole::Administrator);
    Create("operator", UserRole::Operator);
    ASSERT_TRUE(admin->SetUserInfos("O'Admin", Digest("changed"), UserRole::Operator, true));
    ASSERT_TRUE(Login("operator"));
    const std::vector<UserStruct> before = AllUsers();

    Restart();

    const std::vector<UserStruct> after = AllUsers();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Fields(before[i]), Fields(after[i]));
    for (const auto& row : StoredUserRows())
        EXPECT_EQ(std::string::npos, row[1].find("Admin")) << row[1];
    EXPECT_EQ(nullptr, m_config->GetLoginUser()) << "nobody is logged in after a start";
}

TEST_F(UserConfigTest, AStoredAccountWithoutANameIsRemovedAtTheNextStart)
{
    Create("root", UserRole::SuperUser);
    CUser* nameless = m_config->CreateUser("", Digest(""), UserRole::Administrator);
    ASSERT_NE(nullptr, nameless) << "the store takes an empty name";
    const std::uint32_t namelessID = nameless->GetID();
    Permission right;
    right.type = Permission::UserManage;
    ASSERT_TRUE(nameless->SetAllPermissions({right}));
    Create("operator", UserRole::Operator);
    LogCapture log;

    Restart();

    std::vector<std::string> names;
    for (const UserStruct& user : AllUsers())
        names.push_back(user.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"root", "operator"}));
    EXPECT_EQ(StoredUserRows().size(), 2u) << "gone from the table, not only from the list";
    EXPECT_TRUE(
        log.Contains("WARN Vexl Removed the stored account " + std::to_string(namelessID) + ", which has no name."));
    EXPECT_NE(nullptr, m_config->CreateUser("", Digest(""), UserRole::Operator)) << "the empty name is free again";
}

TEST_F(UserConfigTest, LoginSucceedsOnlyWithTheExactNameAndDigest)
{
    Create("root", UserRole::SuperUser);
    Create("Alice", UserRole::Operator);
    Create("alice", UserRole::Operator);

    struct Case
    {
        const char* what;
        const char* name;
        std::string password;
        bool succeeds;
    };
    const Case cases[] = {
        {"right digest", "alice", Digest("alice-pw"), true},
        {"other account of the same name in other case", "Alice", Digest("Alice-pw"), true},
        {"wrong digest", "alice", Digest("wrong"), false},
        {"clear password instead of its digest", "alice", "alice-pw", false},
        {"the other account's digest", "alice", Digest("Alice-pw"), false},
        {"unknown name", "bob", Digest("bob-pw"), false},
        {"empty password", "alice", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_config->UserLogout();
        CUser* user = m_config->FindUserByName(c.name);
        const int timesBefore = user ? user->GetLoginTimes() : 0;
        const auto rowsBefore = StoredUserRows();
        ClearLastError();

        const bool loggedIn = m_config->UserLogin(c.name, c.password);

        EXPECT_EQ(c.succeeds, loggedIn);
        if (!c.succeeds) {
            EXPECT_EQ(526, LastErrorCode());
            EXPECT_EQ(nullptr, m_config->GetLoginUser());
            EXPECT_EQ(rowsBefore, StoredUserRows());
            if (user) {
                EXPECT_EQ(timesBefore, user->GetLoginTimes());
            }
            continue;
        }
        EXPECT_EQ(user, m_config->GetLoginUser());
        EXPECT_EQ(timesBefore + 1, user->GetLoginTimes());
        EXPECT_GE(user->GetLastLoginTime(), 1700000000);
        std::vector<UserInfo> rows;
        UserSession::Query(rows);
        EXPECT_EQ(user->GetLoginTimes(), rows.at(user->GetID() - 1).LoginTimes);
        EXPECT_EQ(user->GetLastLoginTime(), rows.at(user->GetID() - 1).LastLoginTime);
    }
}

TEST_F(UserConfigTest, CheckUserMatchesWithoutLoggingIn)
{
    Create("root", UserRole::SuperUser);
    Create("alice", UserRole::Operator);

    std::uint32_t id = 0;
    EXPECT_FALSE(m_config->CheckUser(id, "alice", Digest("wrong")));
    EXPECT_EQ(0u, id);
    EXPECT_TRUE(m_config->CheckUser(id, "alice", Digest("alice-pw")));
    EXPECT_EQ(2u, id);
    EXPECT_EQ(nullptr, m_config->GetLoginUser());
    EXPECT_EQ(0, m_config->FindUser(2)->GetLoginTimes());
}

TEST_F(UserConfigTest, CurrentUserInfoNeedsALogin)
{
    std::uint32_t id = 0;
    std::string name;
    UserRole::Type role = UserRole::Operator;
    ClearLastError();
    EXPECT_FALSE(m_config->GetCurrenUserInfo(id, name, role));
    EXPECT_EQ(525, LastErrorCode());

    Create("root", UserRole::SuperUser);
    ASSERT_TRUE(Login("root"));
    ASSERT_TRUE(m_config->GetCurrenUserInfo(id, name, role));
    EXPECT_EQ(std::make_tuple(1u, std::string("root"), UserRole::SuperUser), std::make_tuple(id, name, role));
}

TEST_F(UserConfigTest, RightsOfTheLoggedInUser)
{
    Create("root", UserRole::SuperUser);
    CUser* op = Create("operator", UserRole::Operator);
    op->SetAllPermissions({Right(Permission::LiveView, 3), Right(Permission::UserManage, -1),
                           Right(Permission::AccessControllerConfig, Permission::DoorOperation),
                           Right(Permission::DeviceParamConfig, -1, "plugin", "guid")});

    EXPECT_FALSE(Verify(Right(Permission::LiveView, 3))) << "nobody logged in";

    ASSERT_TRUE(Login("root"));
    EXPECT_TRUE(Verify(Right(Permission::FerrantPanelConfig, -1))) << "the super user holds every right";
    EXPECT_TRUE(Verify(Right(static_cast<Permission::Type>(9999), 42)));

    ASSERT_TRUE(Login("operator"));
    struct Case
    {
        const char* what;
        Permission asked;
        bool held;
    };
    const Case cases[] = {
        {"camera right", Right(Permission::LiveView, 3), true},
        {"same right, other camera", Right(Permission::LiveView, 4), false},
        {"other right, same camera", Right(Permission::PTZControl, 3), false},
        {"client right", Right(Permission::UserManage, -1), true},
        {"sub-permission", Right(Permission::AccessControllerConfig, Permission::DoorOperation), true},
        {"other sub-permission", Right(Permission::AccessControllerConfig, Permission::Personnel), false},
        {"device right", Right(Permission::DeviceParamConfig, -1, "plugin", "guid"), true},
        {"device right, other GUID", Right(Permission::DeviceParamConfig, -1, "plugin", "other"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.held, Verify(c.asked));
        EXPECT_EQ(c.held, op->VerifyPermission(c.asked.type, c.asked.IParam, 7, c.asked.SParam, c.asked.DeviceGUID));
    }
    m_config->UserLogout();
    EXPECT_FALSE(Verify(Right(Permission::LiveView, 3)));
}

TEST_F(UserConfigTest, RightsAreCheckedFromMemoryAndRefreshedWhenTheyChange)
{
    Create("root", UserRole::SuperUser);
    CUser* op = Create("operator", UserRole::Operator);
    op->SetAllPermissions({Right(Permission::LiveView, 3)});
    ASSERT_TRUE(Login("operator"));
    ASSERT_TRUE(Verify(Right(Permission::LiveView, 3)));

    // Rows removed behind the accounts' back are not seen: checks do not
    // reach the table.
    SystemDB().Execute("DELETE FROM UserPermission");
    EXPECT_TRUE(Verify(Right(Permission::LiveView, 3)));

    op->SetAllPermissions({Right(Permission::RemotePlayback, 3)});
    EXPECT_FALSE(Verify(Right(Permission::LiveView, 3)));
    EXPECT_TRUE(Verify(Right(Permission::RemotePlayback, 3)));

    m_config->RemoveCameraID(3);
    EXPECT_FALSE(Verify(Right(Permission::RemotePlayback, 3)));
}

TEST_F(UserConfigTest, RightsKeptAcrossAChangeStayHeldForCheckersOnOtherThreads)
{
    Create("root", UserRole::SuperUser);
    CUser* admin = Create("admin", UserRole::Administrator);
    const std::vector<Permission> narrow = {Right(Permission::LiveView, 1)};
    const std::vector<Permission> wide = {Right(Permission::LiveView, 1), Right(Permission::PTZControl, 1)};
    admin->SetAllPermissions(narrow);
    ASSERT_TRUE(Login("admin"));

    std::atomic<bool> stop{false};
    std::atomic<int> missed{0};
    std::atomic<int> wrongNames{0};
    std::vector<std::thread> checkers;
    for (int i = 0; i < 3; ++i) {
        checkers.emplace_back([&] {
            while (!stop) {
                if (!Verify(Right(Permission::LiveView, 1)))
                    ++missed;
                std::uint32_t id = 0;
                std::string name;
                UserRole::Type role = UserRole::Operator;
                if (m_config->GetCurrenUserInfo(id, name, role) && name != "admin" && name != "renamed")
                    ++wrongNames;
            }
        });
    }
    for (int round = 0; round < 60; ++round) {
        admin->SetAllPermissions(round % 2 ? narrow : wide);
        admin->SetUserInfos(round % 2 ? "admin" : "renamed", Digest("admin-pw"), UserRole::Administrator, false);
        m_config->AddCameraID(100 + round);
    }
    stop = true;
    for (std::thread& checker : checkers)
        checker.join();

    EXPECT_EQ(0, missed.load());
    EXPECT_EQ(0, wrongNames.load());
    // The last round set the narrow rights back and granted camera 159.
    EXPECT_FALSE(Verify(Right(Permission::PTZControl, 1)));
    EXPECT_TRUE(Verify(Right(Permission::LiveView, 159)));
}

TEST_F(UserConfigTest, CameraAndDeviceGrantsReachTheAdministratorsOnly)
{
    Create("root", UserRole::SuperUser);
    Create("admin", UserRole::Administrator);
    Create("operator", UserRole::Operator);
    const std::vector<int> granted = {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14};
    ASSERT_TRUE(Login("admin"));
    ASSERT_FALSE(Verify(Right(Permission::LiveView, 7))) << "rights read before the grant";

    m_config->AddCameraID(7);
    for (int type = Permission::kFirstCameraRight; type <= Permission::kLastCameraRight; ++type) {
        SCOPED_TRACE(type);
        const bool expected = std::find(granted.begin(), granted.end(), type) != granted.end();
        EXPECT_EQ(expected, Verify(Right(static_cast<Permission::Type>(type), 7)));
        EXPECT_FALSE(m_config->FindUser(3)->VerifyPermission(static_cast<Permission::Type>(type), 7, -1, "", ""));
    }
    m_config->AddDeviceID(0xFFFFFFFF, Device::EncodeDevice, "plugin", "guid");
    EXPECT_TRUE(Verify(Right(Permission::VoiceBroadcast, -1, "plugin", "guid")));
    EXPECT_EQ(14u, StoredPermissionRows().size());

    m_config->RemoveCameraID(7);
    EXPECT_FALSE(Verify(Right(Permission::LiveView, 7)));
    m_config->RemoveDeviceID(0xFFFFFFFF, Device::EncodeDevice, "plugin", "guid");
    EXPECT_FALSE(Verify(Right(Permission::VoiceBroadcast, -1, "plugin", "guid")));
    EXPECT_TRUE(StoredPermissionRows().empty());
}

TEST_F(UserConfigTest, DeletingAnAccountTakesItsRightsAndLoginAndIsAnnouncedOnTheNotifyLoop)
{
    CRecordingUserObserver observer;
    m_config->RegisterObserver(&observer);
    Create("root", UserRole::SuperUser);
    Create("admin", UserRole::Administrator);
    CUser* op = Create("operator", UserRole::Operator);
    op->SetAllPermissions({Right(Permission::LiveView, 3), Right(Permission::SendEmail, -1)});
    m_config->AddCameraID(5);
    ASSERT_TRUE(Login("operator"));

    ClearLastError();
    EXPECT_FALSE(m_config->DeleteUser(9));
    EXPECT_EQ(525, LastErrorCode());
    ASSERT_TRUE(m_config->DeleteUser(3));

    EXPECT_EQ(nullptr, m_config->GetLoginUser());
    EXPECT_EQ(nullptr, m_config->FindUser(3));
    EXPECT_FALSE(Verify(Right(Permission::LiveView, 3)));
    for (const PermissionRow& row : StoredPermissionRows())
        EXPECT_EQ(2, std::get<0>(row)) << "only the administrator's grants stay";
    EXPECT_EQ(12u, StoredPermissionRows().size());

    // The next account takes the freed ID and starts without rights.
    CUser* next = Create("next", UserRole::Operator);
    ASSERT_EQ(3u, next->GetID());
    ASSERT_TRUE(Login("next"));
    EXPECT_FALSE(Verify(Right(Permission::SendEmail, -1)));

    CRunningLoops::Flush();
    m_config->SyncUnregisterObserver(&observer);
    const std::vector<std::pair<int, std::uint32_t>> expected = {{CUserConfigObserver::UserCreated, 1},
                                                                 {CUserConfigObserver::UserCreated, 2},
                                                                 {CUserConfigObserver::UserCreated, 3},
                                                                 {CUserConfigObserver::UserDeleted, 3},
                                                                 {CUserConfigObserver::UserCreated, 3}};
    std::vector<std::pair<int, std::uint32_t>> received;
    for (const auto& param : observer.params)
        received.emplace_back(param.state, param.userID);
    EXPECT_EQ(expected, received);
    for (std::thread::id thread : observer.threads)
        EXPECT_NE(std::this_thread::get_id(), thread);
}

// A deletion or a change of rights that cannot be committed says so and
// leaves the account as the database still has it.
TEST_F(UserConfigTest, ChangesThatDoNotCommitAreReportedAndLeaveTheAccountAsItWas)
{
    FaultyDisk disk;
    Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();
    Create("root", UserRole::SuperUser);
    CUser* op = Create("operator", UserRole::Operator);
    ASSERT_TRUE(op->SetAllPermissions({Right(Permission::LiveView, 3)}));
    ASSERT_TRUE(Login("operator"));

    disk.Set(FaultyDisk::Fault::FullAtCommit);
    EXPECT_FALSE(op->SetAllPermissions({Right(Permission::SendEmail, -1)}));
    EXPECT_FALSE(m_config->DeleteUser(op->GetID()));
    disk.Set(FaultyDisk::Fault::None);

    EXPECT_EQ(op, m_config->FindUser(2));
    EXPECT_EQ(op, m_config->GetLoginUser());
    EXPECT_TRUE(Verify(Right(Permission::LiveView, 3)));
    EXPECT_FALSE(Verify(Right(Permission::SendEmail, -1)));
    Restart();
    ASSERT_NE(nullptr, m_config->FindUser(2));
    ASSERT_TRUE(Login("operator"));
    EXPECT_TRUE(Verify(Right(Permission::LiveView, 3)));
}

TEST_F(UserConfigTest, SetUserInfosChangesWhatItMayAndWritesWhatTheAccountHolds)
{
    struct Case
    {
        const char* what;
        const char* account;
        std::string name;
        std::string password;
        std::int32_t role;
        bool changePassword;
        bool result;
        // ID and login fields are not compared; Password is the digest the
        // stored password is the salted form of.
        UserStruct expected;
    };
    const std::string kOldDigest = Digest("admin-pw");
    const Case cases[] = {
        {"super user keeps its role",
         "root",
         "root",
         Digest("root-pw"),
         UserRole::Administrator,
         false,
         true,
         {0, "root", Digest("root-pw"), UserRole::SuperUser}},
        {"administrator becomes operator",
         "admin",
         "admin",
         kOldDigest,
         UserRole::Operator,
         false,
         true,
         {0, "admin", kOldDigest, UserRole::Operator}},
        {"nobody becomes super user",
         "admin",
         "admin",
         kOldDigest,
         UserRole::SuperUser,
         false,
         true,
         {0, "admin", kOldDigest, UserRole::Administrator}},
        {"new password",
         "admin",
         "admin",
         Digest("new"),
         UserRole::Administrator,
         true,
         true,
         {0, "admin", Digest("new"), UserRole::Administrator}},
        {"password passed without the flag stays out",
         "admin",
         "renamed",
         "clear text",
         UserRole::Administrator,
         false,
         true,
         {0, "renamed", kOldDigest, UserRole::Administrator}},
        {"long name is cut to 256 bytes",
         "admin",
         std::string(300, 'n'),
         kOldDigest,
         UserRole::Administrator,
         false,
         true,
         {0, std::string(256, 'n'), kOldDigest, UserRole::Administrator}},
        {"unknown role changes nothing",
         "admin",
         "renamed",
         Digest("new"),
         3,
         true,
         false,
         {0, "admin", kOldDigest, UserRole::Administrator}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemDB().Execute("DELETE FROM User");
        m_config->InitConfig();
        Create("root", UserRole::SuperUser);
        Create("admin", UserRole::Administrator);
        CUser* user = m_config->FindUserByName(c.account);
        ClearLastError();

        EXPECT_EQ(c.result,
                  user->SetUserInfos(c.name, c.password, static_cast<UserRole::Type>(c.role), c.changePassword));

        if (!c.result) {
            EXPECT_EQ(523, LastErrorCode());
        }
        const auto expected = std::make_tuple(c.expected.Name, c.expected.Role);
        EXPECT_EQ(expected, std::make_tuple(user->GetName(), user->GetRole()));
        EXPECT_TRUE(StoresSalted(*user, c.expected.Password));
        const std::string stored = user->GetPassword();
        const std::uint32_t id = user->GetID();
        Restart();
        const CUser* reloaded = m_config->FindUser(id);
        ASSERT_NE(nullptr, reloaded);
        EXPECT_EQ(expected, std::make_tuple(reloaded->GetName(), reloaded->GetRole()));
        EXPECT_EQ(stored, reloaded->GetPassword());
    }
}

TEST_F(UserConfigTest, PasswordsReachTheTableOnlyAsSaltedDigests)
{
    const std::string kDigest = Digest("s3cret");
    EXPECT_EQ(kDigest, Digest("s3cret")) << "the same password gives the same login digest";
    EXPECT_NE(kDigest, Digest("s3cret "));
    EXPECT_EQ(std::string::npos, kDigest.find("s3cret"));

    // A plug-in's create and modify requests, then a page's login.
    LogCapture log;
    ASSERT_NE(nullptr, m_config->CreateUser("root", CUserConfig::PasswordDigest("s3cret"), UserRole::SuperUser));
    ASSERT_TRUE(m_config->FindUser(1)->SetUserInfos("root2", "s3cret", UserRole::SuperUser, false));
    EXPECT_FALSE(m_config->UserLogin("root2", "s3cret"));
    EXPECT_TRUE(m_config->UserLogin("root2", kDigest));

    for (const auto& row : StoredUserRows()) {
        EXPECT_EQ(0u, row[2].rfind("pbkdf2-sha256$", 0)) << row[2];
        for (const std::string& column : row) {
            EXPECT_EQ(std::string::npos, column.find("s3cret"));
            EXPECT_EQ(std::string::npos, column.find(kDigest)) << "the login digest is not stored";
        }
    }
    // Nothing logs a password or its digest, also when writing fails.
    BreakAESParams();
    m_config->FindUser(1)->SetUserInfos("root3", Digest("other"), UserRole::SuperUser, true);
    m_config->UserLogin("root3", Digest("wrong"));
    EXPECT_FALSE(log.Contains("s3cret"));
    EXPECT_FALSE(log.Contains(kDigest));
    EXPECT_FALSE(log.Contains(Digest("other")));
    EXPECT_FALSE(log.Contains(Digest("wrong")));
}

TEST_F(UserConfigTest, AccountsWithTheSamePasswordStoreDifferentValues)
{
    ASSERT_NE(nullptr, m_config->CreateUser("root", Digest("same"), UserRole::SuperUser));
    ASSERT_NE(nullptr, m_config->CreateUser("admin", Digest("same"), UserRole::Administrator));
    const auto rows = StoredUserRows();
    ASSERT_EQ(2u, rows.size());
    EXPECT_NE(rows[0][2], rows[1][2]);
    EXPECT_TRUE(m_config->UserLogin("root", Digest("same")));
    EXPECT_TRUE(m_config->UserLogin("admin", Digest("same")));
}

// The password column as this client, an earlier one or a damaged file left it.
TEST_F(UserConfigTest, LoginTakesEachStoredFormAsItShouldAndStoresTheEarlierOneSalted)
{
    enum Afterwards
    {
        Unchanged,
        Salted,
    };
    const std::string kRight = Digest("right-pw");
    const struct
    {
        const char* what;
        std::string stored;
        std::string digest;
        bool loggedIn;
        Afterwards afterwards;
        bool errorLogged;
    } cases[] = {
        {"a salted value and its password", StoredPassword::Make(kRight), kRight, true, Unchanged, false},
        {"a salted value and a wrong password", StoredPassword::Make(kRight), Digest("wrong"), false, Unchanged,
         false},
        {"the earlier form and its password", kRight, kRight, true, Salted, false},
        {"the earlier form and a wrong password", kRight, Digest("wrong"), false, Unchanged, false},
        {"a salted value cut short", StoredPassword::Make(kRight).substr(0, 30), kRight, false, Unchanged, true},
        {"an empty value", "", kRight, false, Unchanged, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SystemDB().Execute("DELETE FROM User");
        UserSession::Insert(UserInfo(1, "root", c.stored, UserRole::SuperUser, 0, -1));
        Restart();
        ClearLastError();
        LogCapture log;

        EXPECT_EQ(c.loggedIn, m_config->UserLogin("root", c.digest));

        const CUser* root = m_config->FindUser(1);
        ASSERT_NE(nullptr, root);
        EXPECT_EQ(c.loggedIn ? root : nullptr, m_config->GetLoginUser());
        if (!c.loggedIn) {
            EXPECT_EQ(526, LastErrorCode());
        }
        if (c.afterwards == Unchanged) {
            EXPECT_EQ(c.stored, root->GetPassword());
        } else {
            EXPECT_TRUE(StoresSalted(*root, c.digest)) << root->GetPassword();
        }
        EXPECT_EQ(StoredUserRows().at(0)[2], root->GetPassword()) << "the row holds what the account holds";
        EXPECT_EQ(c.errorLogged, log.Contains("is of no known form; its login is refused")) << log.Text();
        EXPECT_FALSE(log.Contains(kRight));
        if (c.loggedIn) {
            m_config->UserLogout();
            EXPECT_TRUE(m_config->UserLogin("root", c.digest)) << "the stored value still takes the password";
        }
    }
}

TEST_F(UserConfigTest, CheckingAnEarlierFormLeavesItAsItIs)
{
    const std::string kDigest = Digest("pw");
    UserSession::Insert(UserInfo(1, "root", kDigest, UserRole::SuperUser, 0, -1));
    Restart();
    std::uint32_t id = 0;
    EXPECT_TRUE(m_config->CheckUser(id, "root", kDigest));
    EXPECT_EQ(1u, id);
    EXPECT_EQ(kDigest, m_config->FindUser(1)->GetPassword());
    EXPECT_EQ(nullptr, m_config->GetLoginUser());
}

TEST_F(UserConfigTest, TheAutomaticLoginTakesTheLastUserWithoutItsPassword)
{
    Create("root", UserRole::SuperUser);
    Create("oper", UserRole::Operator);
    EXPECT_FALSE(m_config->LoginLastUser()) << "nobody logged in yet";
    EXPECT_EQ(nullptr, m_config->GetLoginUser());

    ASSERT_TRUE(Login("oper"));
    ASSERT_TRUE(m_config->UserLogout());
    Restart();
    ASSERT_TRUE(m_config->LoginLastUser());
    const CUser* oper = m_config->FindUserByName("oper");
    EXPECT_EQ(oper, m_config->GetLoginUser());
    EXPECT_EQ(2, oper->GetLoginTimes());
}

TEST_F(UserConfigTest, LastLoginUserIsTheLatestAndNeverOneThatNeverLoggedIn)
{
    Create("root", UserRole::SuperUser);
    Create("a", UserRole::Operator);
    Create("b", UserRole::Operator);
    EXPECT_EQ(nullptr, m_config->FindLastLoginUser());
    Restart();
    EXPECT_EQ(nullptr, m_config->FindLastLoginUser()) << "accounts created earlier never logged in either";

    struct Case
    {
        const char* what;
        std::int64_t times[3];
        std::uint32_t expected;  // 0: none
    };
    const Case cases[] = {
        {"latest wins", {100, 300, 200}, 2},
        {"tie goes to the earlier account", {100, 300, 300}, 2},
        {"only one logged in", {-1, -1, 5}, 3},
        {"epoch counts as a login", {0, -1, -1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::uint32_t id = 1; id <= 3; ++id)
            UserSession::UpdateLoginInfo(1, c.times[id - 1], id);
        Restart();
        const CUser* last = m_config->FindLastLoginUser();
        ASSERT_NE(nullptr, last);
        EXPECT_EQ(c.expected, last->GetID());
    }
}

TEST_F(UserConfigTest, LoadingAgainReplacesTheAccountsAndListsThemWithTheirRights)
{
    Create("root", UserRole::SuperUser);
    CUser* op = Create("operator", UserRole::Operator);
    op->SetAllPermissions({Right(Permission::SendEmail, -1)});
    ASSERT_TRUE(Login("operator"));

    m_config->InitConfig();
    m_config->InitConfig();

    EXPECT_EQ(2u, AllUsers().size());
    EXPECT_EQ(nullptr, m_config->GetLoginUser());
    std::vector<UserStruct> users;
    std::vector<std::vector<Permission>> permissions;
    m_config->GetAllUserStructsAndPermissions(users, permissions);
    ASSERT_EQ(2u, permissions.size());
    EXPECT_TRUE(permissions[0].empty()) << "the super user has no stored rights";
    ASSERT_EQ(1u, permissions[1].size());
    EXPECT_EQ(Permission::SendEmail, permissions[1][0].type);

    UserStruct user;
    std::vector<Permission> rights;
    ASSERT_TRUE(m_config->FindUserStructAndPermissions(user, rights, 2));
    EXPECT_EQ("operator", user.Name);
    EXPECT_EQ(1u, rights.size());
    EXPECT_FALSE(m_config->FindUserStruct(user, 9));

    m_config->UninitConfig();
    EXPECT_TRUE(AllUsers().empty());
}

}  // namespace user_config_test
}  // namespace corvane::test
