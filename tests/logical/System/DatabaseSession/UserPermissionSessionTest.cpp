#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/DatabaseSession/EncryptedDatabaseTest.h"
#include "System/UserTables.h"
#include "logical/System/DatabaseSession/UserPermissionSession.h"
#include "logical/System/DatabaseSession/UserSession.h"

namespace corvane::test {
namespace user_permission_session_test {

constexpr std::uint32_t kSuper = 1;
constexpr std::uint32_t kAdminA = 2;
constexpr std::uint32_t kOperator = 3;
constexpr std::uint32_t kAdminB = 4;

const std::vector<int> kAdministratorCameraRights = {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14};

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

bool Holds(std::uint32_t userID, const Permission& p)
{
    return UserPermissionSession::QueryPermision(p.type, p.IParam, -1, p.SParam, userID, p.DeviceGUID);
}

// The super user, two administrators and an operator.
class UserPermissionSessionTest : public EncryptedDatabaseTest
{
protected:
    void SetUp() override
    {
        EncryptedDatabaseTest::SetUp();
        UserSession::Insert(UserInfo(kSuper, "super", "d", UserRole::SuperUser, 0, -1));
        UserSession::Insert(UserInfo(kAdminA, "adminA", "d", UserRole::Administrator, 0, -1));
        UserSession::Insert(UserInfo(kOperator, "operator", "d", UserRole::Operator, 0, -1));
        UserSession::Insert(UserInfo(kAdminB, "adminB", "d", UserRole::Administrator, 0, -1));
    }

    static void Store(std::uint32_t userID, const std::vector<Permission>& permissions)
    {
        UserPermissionSession::Begin();
        UserPermissionSession::InsertPermissions(permissions, userID);
        UserPermissionSession::Commit();
    }
};

TEST_F(UserPermissionSessionTest, NoRowMeansNoRight)
{
    EXPECT_FALSE(Holds(kAdminA, Right(Permission::LiveView, 5))) << "empty table";
    Store(kAdminA, {Right(Permission::LiveView, 5)});
    EXPECT_TRUE(Holds(kAdminA, Right(Permission::LiveView, 5)));
    EXPECT_FALSE(Holds(kOperator, Right(Permission::LiveView, 5)));
    EXPECT_FALSE(Holds(kAdminA, Right(Permission::LiveView, 6)));
}

TEST_F(UserPermissionSessionTest, GrantingWhatTheAdministratorsHoldAlreadyStoresNoSecondRow)
{
    Store(kAdminB, {Right(Permission::LiveView, 5)});
    UserPermissionSession::AddCameraID(5);
    UserPermissionSession::AddDeviceID(9, Device::TransportThirdPartyDevice, "pluginB", "");
    const auto once = StoredPermissionRows();
    EXPECT_EQ(once.size(), 2u * kAdministratorCameraRights.size() + 4u) << "admin B's own row is not doubled";

    UserPermissionSession::AddCameraID(5);
    UserPermissionSession::AddDeviceID(9, Device::TransportThirdPartyDevice, "pluginB", "");

    EXPECT_EQ(once, StoredPermissionRows());
}

TEST_F(UserPermissionSessionTest, CameraGrantGivesEachAdministratorTwelveRightsAndRemovalTakesEveryAccountsRights)
{
    // Rights that must survive: another camera, a client right, and a device
    // right whose IParam equals the camera's ID.
    const std::vector<Permission> kept = {Right(Permission::LiveView, 6), Right(Permission::UserManage, -1),
                                          Right(Permission::DeviceParamConfig, 5, "plugin", "")};
    Store(kOperator, {Right(Permission::LiveView, 5), Right(Permission::TwoWayAudio, 5)});
    Store(kOperator, kept);
    const auto before = StoredPermissionRows();

    UserPermissionSession::AddCameraID(5);

    std::vector<PermissionRow> expected = before;
    for (std::uint32_t admin : {kAdminA, kAdminB}) {
        for (int type : kAdministratorCameraRights)
            expected.emplace_back(admin, type, 5, "", "");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, StoredPermissionRows());
    EXPECT_EQ(before.size() + 24, StoredPermissionRows().size());

    UserPermissionSession::RemoveCameraID(5);

    std::vector<PermissionRow> remaining;
    for (const Permission& p : kept)
        remaining.emplace_back(kOperator, p.type, p.IParam, p.SParam, p.DeviceGUID);
    std::sort(remaining.begin(), remaining.end());
    EXPECT_EQ(remaining, StoredPermissionRows());
}

TEST_F(UserPermissionSessionTest, DeviceRightMatchesOnlyWithTheSameIDPluginAndGUID)
{
    UserPermissionSession::AddDeviceID(0xFFFFFFFF, Device::EncodeDevice, "plugin'A", "guid-1");
    UserPermissionSession::AddDeviceID(9, Device::TransportThirdPartyDevice, "pluginB", "");

    struct Case
    {
        const char* what;
        std::uint32_t userID;
        Permission asked;
        bool held;
    };
    const Case cases[] = {
        {"own device, all equal", kAdminA, Right(Permission::DeviceParamConfig, -1, "plugin'A", "guid-1"), true},
        {"own device, broadcast", kAdminB, Right(Permission::VoiceBroadcast, -1, "plugin'A", "guid-1"), true},
        {"other GUID", kAdminA, Right(Permission::DeviceParamConfig, -1, "plugin'A", "guid-2"), false},
        {"other plug-in", kAdminA, Right(Permission::DeviceParamConfig, -1, "pluginB", "guid-1"), false},
        {"other ID", kAdminA, Right(Permission::DeviceParamConfig, 9, "plugin'A", "guid-1"), false},
        {"other maker's device", kAdminA, Right(Permission::VoiceBroadcast, 9, "pluginB", ""), true},
        {"operator", kOperator, Right(Permission::DeviceParamConfig, -1, "plugin'A", "guid-1"), false},
        {"super user has no rows", kSuper, Right(Permission::DeviceParamConfig, -1, "plugin'A", "guid-1"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.held, Holds(c.userID, c.asked));
    }

    UserPermissionSession::RemoveDeviceID(0xFFFFFFFF, Device::EncodeDevice, "plugin'A", "guid-1");
    EXPECT_FALSE(Holds(kAdminA, Right(Permission::DeviceParamConfig, -1, "plugin'A", "guid-1")));
    EXPECT_TRUE(Holds(kAdminA, Right(Permission::DeviceParamConfig, 9, "pluginB", "")));
    EXPECT_EQ(4u, StoredPermissionRows().size());
}

TEST_F(UserPermissionSessionTest, QueryByIDReturnsEveryRowOfOneAccountInWrittenOrder)
{
    std::vector<Permission> many;
    for (int camera = 0; camera < 300; ++camera)
        many.push_back(Right(Permission::RemotePlayback, camera, "it's", "g'uid"));
    Store(kOperator, many);
    Store(kAdminA, {Right(Permission::SendEmail, -1)});

    std::vector<Permission> read(3);
    UserPermissionSession::QueryByID(read, kOperator);

    ASSERT_EQ(300u, read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(Permission::RemotePlayback, read[i].type);
        EXPECT_EQ(static_cast<std::int32_t>(i), read[i].IParam);
        EXPECT_EQ("it's", read[i].SParam);
        EXPECT_EQ("g'uid", read[i].DeviceGUID);
        EXPECT_EQ(-1, read[i].Reserved);
    }
}

TEST_F(UserPermissionSessionTest, RemoveTakesAllRightsOfOneAccount)
{
    Store(kOperator, {Right(Permission::LiveView, 1), Right(Permission::SendEmail, -1)});
    Store(kAdminA, {Right(Permission::LiveView, 1)});

    UserPermissionSession::Remove(kOperator);

    EXPECT_EQ((std::vector<PermissionRow>{{kAdminA, Permission::LiveView, 1, "", ""}}), StoredPermissionRows());
}

}  // namespace user_permission_session_test
}  // namespace corvane::test
