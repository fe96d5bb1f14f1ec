#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "LocalLogTestBase.h"
#include "logical/Local/OperationLogSession.h"

namespace corvane::test {
namespace operation_log_session_test {

auto Fields(const OperationLogStruct& l)
{
    return std::tie(l.LogType, l.OccurTime, l.DeviceName, l.DeviceCategory, l.GroupName, l.ElementName, l.ElementType,
                    l.ElementID, l.UserName, l.UserID, l.VideoFileID, l.PictureFileID, l.DetailInfo);
}

std::vector<std::int64_t> TimesOf(const std::vector<OperationLogStruct>& logs)
{
    std::vector<std::int64_t> times;
    for (const OperationLogStruct& log : logs)
        times.push_back(log.OccurTime);
    return times;
}

using OperationLogSessionTest = LocalLogTestBase;

TEST_F(OperationLogSessionTest, RowReadsBackAsWrittenWithAnIDOfTheDatabase)
{
    const OperationLogStruct log(77, 1205, At("2024-03-01 12:00:00"), "O'Hara's NVR", 2, "Lobby 'A'", "Door Cam", 51, 9,
                                 "d'Artagnan", 3, 14, 15, "opened 'door 1' " + std::string(600, 'x'));
    OperationLogSession::Insert(log);
    OperationLogSession::Insert(log);

    std::vector<OperationLogStruct> logs;
    OperationLogSession::QueryAll(logs, log.OccurTime, log.OccurTime, 10);

    ASSERT_EQ(2u, logs.size());
    EXPECT_EQ(Fields(log), Fields(logs[0]));
    EXPECT_EQ(1, logs[0].ID);
    EXPECT_EQ(2, logs[1].ID);
    EXPECT_EQ("d'Artagnan", Decrypted(LocalText("SELECT UserName FROM OperationLog WHERE ID = 1")));
}

TEST_F(OperationLogSessionTest, NamesAreCutToSixtyFourBytes)
{
    OperationLogStruct log = OperationLog(At("2024-03-01 12:00:00"));
    const std::string longName(100, 'n');
    log.DeviceName = log.GroupName = log.ElementName = log.UserName = longName;
    OperationLogSession::Insert(log);

    std::vector<OperationLogStruct> logs;
    OperationLogSession::QueryAll(logs, log.OccurTime, log.OccurTime, 10);
    ASSERT_EQ(1u, logs.size());
    const std::string cut = longName.substr(0, 64);
    EXPECT_EQ(std::tie(cut, cut, cut, cut),
              std::tie(logs[0].DeviceName, logs[0].GroupName, logs[0].ElementName, logs[0].UserName));
}

TEST_F(OperationLogSessionTest, QueriesFilterByTimeAndUsersAndKeepTheLimitInTimeOrder)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    OperationLogSession::Begin();
    for (int i = 2500; i >= 1; --i)
        OperationLogSession::Insert(OperationLog(t + i, 1 + i % 2));
    OperationLogSession::Commit();
    struct Case
    {
        const char* name;
        std::vector<unsigned> users;  // empty with all: QueryAll
        bool all;
        std::int64_t begin, end;
        unsigned long limit;
        std::size_t rows;
    };
    const Case cases[] = {
        {"every user, limited", {}, true, t, t + 2500, 2000, 2000},
        {"every user, a range", {}, true, t + 101, t + 200, 2000, 100},
        {"two users, limited", {1, 2}, false, t, t + 2500, 2000, 2000},
        {"one user", {2}, false, t + 1, t + 100, 2000, 50},
        {"no users", {}, false, t, t + 2500, 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<OperationLogStruct> logs;
        if (c.all)
            OperationLogSession::QueryAll(logs, c.begin, c.end, c.limit);
        else
            OperationLogSession::Query(logs, c.begin, c.end, c.users, c.limit);
        ASSERT_EQ(c.rows, logs.size());
        const auto times = TimesOf(logs);
        EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
        if (!logs.empty()) {
            EXPECT_LE(c.begin, times.front());
        }
    }
}

TEST_F(OperationLogSessionTest, RemoveBeforDeletesOnlyOlderRows)
{
    const std::int64_t t = At("2024-03-10 00:00:00");
    for (std::int64_t time : {t - 1, t, t + 1})
        OperationLogSession::Insert(OperationLog(time));

    OperationLogSession::RemoveBefor(t);

    std::vector<OperationLogStruct> logs;
    OperationLogSession::QueryAll(logs, 0, t + 10, 10);
    EXPECT_EQ((std::vector<std::int64_t>{t, t + 1}), TimesOf(logs));
}

}  // namespace operation_log_session_test
}  // namespace corvane::test
