#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "LocalLogTestBase.h"
#include "logical/Local/SystemLogSession.h"

namespace corvane::test {
namespace system_log_session_test {

using SystemLogSessionTest = LocalLogTestBase;

TEST_F(SystemLogSessionTest, EachKindReadsBackWithItsUserAndAnIDOfTheDatabase)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    const std::int32_t kinds[] = {SystemLogStruct::UserLogin, SystemLogStruct::UserLogout, SystemLogStruct::Lock,
                                  SystemLogStruct::Unlock};
    for (std::int32_t kind : kinds) {
        SystemLogStruct log = SystemLog(t + kind, 2);
        log.ID = 99;
        log.LogType = kind;
        log.UserName = "O'Neil " + std::string(80, 'x');
        SystemLogSession::Insert(log);
    }

    std::vector<SystemLogStruct> logs;
    SystemLogSession::Query(logs, t, t + 3, {2}, 10);

    ASSERT_EQ(4u, logs.size());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::make_tuple(i + 1, i, t + i, ("O'Neil " + std::string(80, 'x')).substr(0, 64), 2),
                  std::tie(logs[i].ID, logs[i].LogType, logs[i].OccurTime, logs[i].UserName, logs[i].UserID));
    }
    EXPECT_NE(logs[0].UserName, LocalText("SELECT UserName FROM SystemLog WHERE ID = 1"));
}

TEST_F(SystemLogSessionTest, QueryKeepsToTheUsersTheRangeAndTheLimit)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    for (int i = 0; i < 30; ++i)
        SystemLogSession::Insert(SystemLog(t + i, 1 + i % 3));
    struct Case
    {
        const char* name;
        std::vector<unsigned> users;
        std::int64_t begin, end;
        unsigned long limit;
        std::size_t rows;
    };
    const Case cases[] = {
        {"all three", {1, 2, 3}, t, t + 29, 100, 30}, {"limit", {1, 2, 3}, t, t + 29, 7, 7},
        {"two users", {1, 3}, t, t + 29, 100, 20},    {"range", {1, 2, 3}, t + 10, t + 19, 100, 10},
        {"no users", {}, t, t + 29, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SystemLogStruct> logs;
        SystemLogSession::Query(logs, c.begin, c.end, c.users, c.limit);
        EXPECT_EQ(c.rows, logs.size());
    }
    SystemLogSession::RemoveBefor(t + 25);
    std::vector<SystemLogStruct> left;
    SystemLogSession::Query(left, 0, t + 100, {1, 2, 3}, 100);
    EXPECT_EQ(5u, left.size());
}

}  // namespace system_log_session_test
}  // namespace corvane::test
