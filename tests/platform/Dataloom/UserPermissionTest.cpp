#include "Dataloom/UserPermission.h"

#include <gtest/gtest.h>

namespace user_permission_test {

using corvane::Permission;

TEST(UserPermissionTest, OnlyTheDeviceRightsAreNumberedDifferently)
{
    struct Case
    {
        std::int32_t permission;
        std::int32_t userPermission;  // 0: no right
    };
    const Case cases[] = {
        {1, 1},     {2, 2},     {5, 5},     {7, 7},     {10, 10},   {12, 12},   {14, 14},   {100, 101}, {101, 102},
        {200, 200}, {201, 201}, {204, 204}, {300, 300}, {301, 301}, {302, 302}, {307, 307}, {311, 311}, {312, 312},
        {313, 313}, {400, 400}, {401, 401}, {404, 404}, {406, 406}, {407, 407}, {408, 408}, {409, 409}, {412, 412},
        {420, 420}, {421, 421}, {0, 0},     {6, 0},     {11, 0},    {102, 0},   {405, 0},   {999, 0},   {-1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.permission);
        const UserPermission::Type converted =
            CUserPermission::PermissionCorvaneToUserPms(Permission::Type(c.permission));
        EXPECT_EQ(converted, c.userPermission);

        Permission::Type back = Permission::LiveView;
        EXPECT_EQ(CUserPermission::UserPmsToPermissionCorvane(converted, back), c.userPermission != 0);
        if (c.userPermission != 0) {
            EXPECT_EQ(back, c.permission);
        }
    }
    Permission::Type untouched = Permission::SendEmail;
    EXPECT_FALSE(CUserPermission::UserPmsToPermissionCorvane(UserPermission::Type(100), untouched))
        << "100 is no right of the controller's numbering";
    EXPECT_EQ(untouched, Permission::SendEmail);
}

}  // namespace user_permission_test
