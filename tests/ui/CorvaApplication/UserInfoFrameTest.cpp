#include "ui/CorvaApplication/UserInfoFrame.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>

#include "logical/System/User.h"

namespace corvane::test {
namespace user_info_frame_test {

std::int64_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch();
}

QString Shown(const CUserInfoFrame& frame, const char* label)
{
    return frame.findChild<QLabel*>(label)->text();
}

TEST(UserInfoFrameTest, IsAToolTipPanelWithItsCaptions)
{
    CUserInfoFrame frame;
    EXPECT_EQ(frame.objectName(), "UserInfoFrame");
    EXPECT_EQ(frame.windowType(), Qt::ToolTip);
    EXPECT_EQ(Shown(frame, "m_pUserName"), "User Name:");
    EXPECT_EQ(Shown(frame, "m_pUserType"), "User Type:");
    EXPECT_EQ(Shown(frame, "m_pLoginTm"), "Login Time:");
}

TEST(UserInfoFrameTest, ShowsNameRoleAndLoginTimeWithoutSeconds)
{
    struct Case
    {
        const char* name;
        int role;
        std::int64_t lastLogin;
        QString roleText;
        QString loginText;
    };
    const Case cases[] = {
        {"super", UserRole::SuperUser, LocalTime(2024, 3, 1, 9, 5, 7), "Super User", "9:05 2024-03-01"},
        {"admin", UserRole::Administrator, LocalTime(2023, 12, 31, 23, 59, 59), "Administrator", "23:59 2023-12-31"},
        {"guard", UserRole::Operator, LocalTime(2024, 10, 9, 0, 0, 30), "Operator", "0:00 2024-10-09"},
        {"odd role", 7, LocalTime(2024, 3, 1, 12, 30, 0), "", "12:30 2024-03-01"},
        {"never logged in", UserRole::Operator, -1, "Operator", ""},
    };
    CUserInfoFrame frame;
    for (const Case& c : cases) {
        const CUser user(3, c.name, "digest", UserRole::Type(c.role), 1, c.lastLogin);
        frame.ShowUserInfo(&user);
        EXPECT_EQ(Shown(frame, "m_pLblName"), c.name);
        EXPECT_EQ(Shown(frame, "m_pLblType"), c.roleText) << c.name;
        EXPECT_EQ(Shown(frame, "m_pLblLoginTime"), c.loginText) << c.name;
    }
}

}  // namespace user_info_frame_test
}  // namespace corvane::test
