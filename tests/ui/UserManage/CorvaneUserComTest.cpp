#include "ui/UserManage/CorvaneUserCom.h"

#include <gtest/gtest.h>

namespace corvane_user_com_test {

TEST(CorvaneUserComTest, EveryRoleHasItsTextAndNoOtherValueHasOne)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Super User"}, {1, "Administrator"}, {2, "Operator"}, {3, ""}, {-1, ""},
    };
    for (const auto& [role, text] : cases) {
        SCOPED_TRACE(role);
        EXPECT_EQ(CCorvaneUserCom::UserLevelToString(corvane::UserRole::Type(role)), QString::fromLatin1(text));
    }
}

}  // namespace corvane_user_com_test
