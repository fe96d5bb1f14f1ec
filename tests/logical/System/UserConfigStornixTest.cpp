#include "logical/System/UserConfigStornix.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "Entity/DatabaseSession/EncryptedDatabaseTest.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "System/ConfigTables.h"
#include "System/UserTables.h"
#include "libFoundry/Error.h"

namespace corvane::test {
namespace user_config_stornix_test {

using Foundry::Error::_ErrorCode;
using simsite::RecorderUserInfo;

constexpr int kLogin = 11;
const _ErrorCode kUntouched{Foundry::Error::kSourceClient, 777};

// A byte of an account's entry as the recorder lays it out: the local and
// remote right flags from 48 and 80, the channel arrays from 112.
void SetEntryByte(RecorderUserInfo& user, std::size_t offset, std::uint8_t value)
{
    if (offset >= 112)
        user.channelRights[(offset - 112) / 64][(offset - 112) % 64] = value;
    else if (offset >= 80)
        user.remoteRights[offset - 80] = value;
    else
        user.localRights[offset - 48] = value;
}

RecorderUserInfo Operator()
{
    RecorderUserInfo user{"operator", "0per'ator", {}, {}, {}, 1};
    return user;
}

RecorderUserInfo Admin()
{
    return {"admin", "Adm1n-secret", {}, {}, {}, 2};
}

// A name that fills its whole field, so the entry holds no NUL after it.
RecorderUserInfo Longest()
{
    return {std::string(32, 'N'), std::string(16, 'P'), {}, {}, {}, 0};
}

class UserConfigStornixTest : public EncryptedDatabaseTest
{
protected:
    void SetUp() override
    {
        EncryptedDatabaseTest::SetUp();
        Site()->Reset();
        simsite::DeviceInfo recorder{"GUID-PCNVR", "PC recorder", "10.0.0.9", 8000, 16};
        recorder.users = {Admin(), {}, Operator(), Longest()};
        ASSERT_TRUE(Site()->AddDevice(kLogin, recorder));
        Foundry::Error::SetLastError(kUntouched);
    }
    void TearDown() override
    {
        Site()->Reset();
        EncryptedDatabaseTest::TearDown();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    static void SetUsers(std::vector<RecorderUserInfo> users)
    {
        ASSERT_TRUE(Site()->SetRecorderUsers(kLogin, std::move(users)));
    }

    static std::size_t ConfigReads() { return Site()->GetCalls("NVX_GetDVRConfig").size(); }

    static void ExpectNoUser(const CUserConfigStornix& users)
    {
        EXPECT_EQ(users.GetUserPriority(), 255);
        EXPECT_EQ(users.GetLoginUserName(), "");
        EXPECT_EQ(users.GetLoginPassword(), "");
        std::string name = "untouched";
        int priority = -7;
        EXPECT_FALSE(users.GetCurrenUserInfo(name, priority));
        EXPECT_EQ(name, "untouched");
        EXPECT_EQ(priority, -7);
        for (int type : {0, 1, 2, 3, 9, 100, 107, 113})
            EXPECT_FALSE(users.VerifyCurrentUserPermission(PermissionStornix::Type(type), 1)) << type;
    }

    CUserConfigStornix m_users;
};

TEST_F(UserConfigStornixTest, BeforeAnyLoginThereIsNoUser)
{
    ExpectNoUser(m_users);
    EXPECT_EQ(m_users.GetLastUserLoginTime(), -1);
    EXPECT_FALSE(m_users.RefrashUser());
    std::string name;
    std::string password;
    EXPECT_FALSE(CUserConfigStornix::GetLastLoginUser(name, password));
    EXPECT_EQ(ConfigReads(), 0u);
}

TEST_F(UserConfigStornixTest, ALoginKeepsTheRecordersEntryOfThatUser)
{
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "operator"));
    EXPECT_EQ(m_users.GetLoginUserName(), "operator");
    EXPECT_EQ(m_users.GetLoginPassword(), "0per'ator");
    EXPECT_EQ(m_users.GetUserPriority(), 1);
    std::string name;
    int priority = -1;
    ASSERT_TRUE(m_users.GetCurrenUserInfo(name, priority));
    EXPECT_EQ(name, "operator");
    EXPECT_EQ(priority, 1);
    EXPECT_GE(m_users.GetLastUserLoginTime(), before);
    EXPECT_LE(m_users.GetLastUserLoginTime(), std::time(nullptr));

    const std::vector<simsite::SdkCall> reads = Site()->GetCalls("NVX_GetDVRConfig");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].arguments[1], "1006");
    EXPECT_EQ(reads[0].arguments[2], "0");
    EXPECT_EQ(reads[0].arguments[4], "25348");
}

TEST_F(UserConfigStornixTest, ALoginThatFindsNoSuchUserChangesNothing)
{
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "admin"));
    const std::time_t loginTime = m_users.GetLastUserLoginTime();
    const char* const refused[] = {"nobody", "ADMIN", "admi", "admin ", ""};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        Foundry::Error::SetLastError(kUntouched);
        EXPECT_FALSE(m_users.SetLoginUser(kLogin, name));
        EXPECT_EQ(Foundry::Error::GetLastError(), kUntouched);
        EXPECT_EQ(m_users.GetLoginUserName(), "admin");
    }
    EXPECT_FALSE(m_users.SetLoginUser(-1, "admin"));
    EXPECT_EQ(ConfigReads(), 5u) << "no read for login -1 or an empty name";
    EXPECT_EQ(m_users.GetLastUserLoginTime(), loginTime);
    EXPECT_EQ(Decrypted(StoredUserRows().at(0).at(1)), "admin");
}

TEST_F(UserConfigStornixTest, ANameOfAllThirtyTwoCharactersMatchesTheFullField)
{
    EXPECT_FALSE(m_users.SetLoginUser(kLogin, std::string(31, 'N')));
    EXPECT_FALSE(m_users.SetLoginUser(kLogin, std::string(33, 'N')));
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, std::string(32, 'N')));
    EXPECT_EQ(m_users.GetLoginUserName(), std::string(32, 'N'));
    EXPECT_EQ(m_users.GetLoginPassword(), std::string(16, 'P')) << "the name does not run into the password";
    EXPECT_EQ(m_users.GetUserPriority(), 0);
}

TEST_F(UserConfigStornixTest, ARecorderThatDoesNotAnswerGivesTheSDKsCode)
{
    Site()->ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Failure(47));
    EXPECT_FALSE(m_users.SetLoginUser(kLogin, "admin"));
    EXPECT_EQ(Foundry::Error::GetLastError(), (_ErrorCode{Foundry::Error::kSourceNetSDK, 47}));
    ExpectNoUser(m_users);

    EXPECT_FALSE(m_users.SetLoginUser(kLogin + 1, "admin"));
    EXPECT_EQ(Foundry::Error::GetLastError(),
              (_ErrorCode{Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_ERR_UNKNOWN_LOGIN)}));

    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "admin"));
    Site()->ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Failure(48));
    EXPECT_FALSE(m_users.RefrashUser());
    EXPECT_EQ(Foundry::Error::GetLastError(), (_ErrorCode{Foundry::Error::kSourceNetSDK, 48}));
    EXPECT_EQ(m_users.GetLoginUserName(), "admin") << "a failed refresh keeps the user";
}

// Each right at its byte; the channel is 1 unless the case says otherwise.
struct RightCase
{
    const char* what;
    std::int32_t type;
    std::size_t offset;  // in the entry
    std::uint8_t value;
    unsigned int channel;
    bool granted;
};

const RightCase kRightCases[] = {
    {"local channel right 0, channel 1", 0, 432, 1, 1, true},
    {"local channel right 0, channel 64", 0, 495, 1, 64, true},
    {"channel 64 reads its own byte", 0, 494, 1, 64, false},
    {"channel 0 is none", 0, 432, 1, 0, false},
    {"channel 65 is none", 0, 496, 1, 65, false},
    {"a channel byte of 2 grants", 0, 433, 2, 2, true},
    {"local channel right 1", 1, 304, 1, 1, true},
    {"local channel right 2", 2, 176 + 9, 7, 10, true},
    {"local channel right 8", 8, 560 + 63, 1, 64, true},
    {"local flag 3", 3, 51, 1, 1, true},
    {"local flag 7", 7, 55, 1, 1, true},
    {"a flag byte of 2 does not grant", 5, 53, 2, 1, false},
    {"a flag ignores the channel", 4, 52, 1, 200, true},
    {"local flag 9", 9, 57, 1, 0, true},
    {"remote channel right 100", 100, 496, 1, 1, true},
    {"remote channel right 101", 101, 368 + 31, 1, 32, true},
    {"remote channel right 102", 102, 240, 1, 1, true},
    {"remote channel right 107", 107, 112 + 1, 1, 2, true},
    {"remote flag 103", 103, 83, 1, 1, true},
    {"remote flag 106", 106, 86, 1, 1, true},
    {"remote flag 108", 108, 88, 1, 1, true},
    {"remote flag 113", 113, 93, 1, 1, true},
    {"remote flag of 2", 110, 90, 2, 1, false},
    {"10 is no right", 10, 58, 1, 1, false},
    {"107 does not read the flag array", 107, 87, 1, 1, false},
    {"114 is no right", 114, 94, 1, 1, false},
    {"-1 is no right", -1, 47 + 1, 1, 1, false},
};

TEST_F(UserConfigStornixTest, EachRightIsReadFromItsByteOfTheEntry)
{
    for (const RightCase& c : kRightCases) {
        SCOPED_TRACE(c.what);
        RecorderUserInfo user = Operator();
        SetEntryByte(user, c.offset, c.value);
        SetUsers({Admin(), {}, user});
        ASSERT_TRUE(m_users.SetLoginUser(kLogin, "operator"));
        EXPECT_EQ(m_users.VerifyCurrentUserPermission(PermissionStornix::Type(c.type), c.channel), c.granted);
    }
}

TEST_F(UserConfigStornixTest, TheLastLoginIsRememberedEncryptedAcrossARestart)
{
    StoreUserRow(1, Encrypted("local admin"), "digest", 0);
    StoreUserRow(2, Encrypted("local operator"), "digest", 2);
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "admin"));
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "operator"));

    const std::vector<std::vector<std::string>> rows = StoredUserRows();
    ASSERT_EQ(rows.size(), 1u) << "the one row of the last login";
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(Decrypted(rows[0][1]), "operator");
    EXPECT_NE(rows[0][2], "0per'ator") << "no password in clear";
    EXPECT_EQ(Decrypted(rows[0][2]), "0per'ator");
    EXPECT_EQ(rows[0][3], "0");

    ConfigDB().Reopen();
    std::string name;
    std::string password;
    ASSERT_TRUE(CUserConfigStornix::GetLastLoginUser(name, password));
    EXPECT_EQ(name, "operator");
    EXPECT_EQ(password, "0per'ator");
}

TEST_F(UserConfigStornixTest, APasswordStoredInClearIsHandedBackAsItStands)
{
    StoreUserRow(1, Encrypted("old"), "plain-text", 0);
    std::string name;
    std::string password;
    ASSERT_TRUE(CUserConfigStornix::GetLastLoginUser(name, password));
    EXPECT_EQ(name, "old");
    EXPECT_EQ(password, "plain-text");
}

TEST_F(UserConfigStornixTest, ALoginThatCannotBeEncryptedIsKeptButNotRemembered)
{
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "admin"));
    const std::vector<std::vector<std::string>> before = StoredUserRows();
    BreakAESParams();
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "operator"));
    EXPECT_EQ(m_users.GetLoginUserName(), "operator");
    EXPECT_EQ(StoredUserRows(), before) << "the earlier login stays, and no password is stored in clear";
}

TEST_F(UserConfigStornixTest, ARefusedUserTableDoesNotFailTheLogin)
{
    CRefusedWrites refused("User");
    EXPECT_TRUE(m_users.SetLoginUser(kLogin, "admin"));
    EXPECT_EQ(m_users.GetLoginUserName(), "admin");
}

TEST_F(UserConfigStornixTest, ARefreshTakesTheRecordersChangesToTheUser)
{
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "operator"));
    const std::time_t loginTime = m_users.GetLastUserLoginTime();
    EXPECT_FALSE(m_users.VerifyCurrentUserPermission(PermissionStornix::LocalFlagRight3, 1));

    RecorderUserInfo changed = Operator();
    changed.localRights[3] = 1;
    changed.priority = 2;
    SetUsers({Admin(), {}, changed});
    EXPECT_FALSE(m_users.VerifyCurrentUserPermission(PermissionStornix::LocalFlagRight3, 1)) << "not before a refresh";
    ASSERT_TRUE(m_users.RefrashUser());
    EXPECT_TRUE(m_users.VerifyCurrentUserPermission(PermissionStornix::LocalFlagRight3, 1));
    EXPECT_EQ(m_users.GetUserPriority(), 2);
    EXPECT_EQ(m_users.GetLastUserLoginTime(), loginTime);
}

TEST_F(UserConfigStornixTest, ARefreshAfterTheUserWasRemovedEndsTheLogin)
{
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "operator"));
    SetUsers({Admin()});
    EXPECT_TRUE(m_users.RefrashUser());
    ExpectNoUser(m_users);
    EXPECT_FALSE(m_users.RefrashUser());

    std::string name;
    std::string password;
    ASSERT_TRUE(CUserConfigStornix::GetLastLoginUser(name, password));
    EXPECT_EQ(name, "operator") << "the remembered login stays";
}

// The slot now holds somebody else: keeping its rights under the old login
// would hand them to the wrong person.
TEST_F(UserConfigStornixTest, ARefreshThatFindsAnotherUserInTheSlotEndsTheLogin)
{
    ASSERT_TRUE(m_users.SetLoginUser(kLogin, "operator"));
    RecorderUserInfo other = Admin();
    other.name = "intruder";
    SetUsers({Admin(), {}, other});
    EXPECT_TRUE(m_users.RefrashUser());
    ExpectNoUser(m_users);
}

}  // namespace user_config_stornix_test
}  // namespace corvane::test
