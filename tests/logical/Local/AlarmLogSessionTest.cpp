#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <QTextCodec>

#include "LocalLogTestBase.h"
#include "libFoundry/Encrypt.h"
#include "logical/Local/AlarmLogSession.h"
#include "support/DamagedDatabase.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace alarm_log_session_test {

constexpr unsigned kNoLogID = 0xFFFFFFFF;
constexpr unsigned kNoPulse = 0xFFFFFFFF;

auto Fields(const AlarmLogStruct& l)
{
    return std::tie(l.ID, l.LogType, l.OccurTime, l.DeviceName, l.DeviceGUID, l.DeviceCategory, l.GroupName,
                    l.ElementName, l.ElementType, l.ElementID, l.UserName, l.UserID, l.RelatedChannelNames,
                    l.RelatedHDDNames, l.Comment, l.PictureUrl, l.AlarmID, l.StorageServerGUID, l.StorageServerID,
                    l.PulseNo, l.DetailInfo);
}

std::vector<AlarmLogStruct> QueryAll(std::int64_t begin = 0, std::int64_t end = At("2100-01-01 00:00:00"),
                                     std::vector<unsigned> users = {1, 2, 3}, unsigned long limit = 100000)
{
    std::vector<AlarmLogStruct> logs;
    AlarmLogSession::Query(logs, begin, end, users, limit);
    return logs;
}

std::vector<std::int32_t> IDsOf(const std::vector<AlarmLogStruct>& logs)
{
    std::vector<std::int32_t> ids;
    for (const AlarmLogStruct& log : logs)
        ids.push_back(log.ID);
    return ids;
}

std::string StoredColumn(const char* column, std::int32_t id)
{
    return LocalText(std::string("SELECT ") + column + " FROM AlarmLog WHERE ID = ?", {id});
}

// Keeps the local 8-bit encoding of the process for the test's lifetime.
class ScopedLocaleCodec
{
public:
    explicit ScopedLocaleCodec(const char* name) : m_pPrevious(QTextCodec::codecForLocale())
    {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(name));
    }
    ~ScopedLocaleCodec() { QTextCodec::setCodecForLocale(m_pPrevious); }

private:
    QTextCodec* m_pPrevious;
};

using AlarmLogSessionTest = LocalLogTestBase;

TEST_F(AlarmLogSessionTest, EveryFieldReadsBackAsWrittenWithTheUserNameStoredEncrypted)
{
    const AlarmLogStruct log(41, 1402, At("2024-03-01 12:00:05"), "O'Hara's NVR", "{D5A1C2E0-0001}", 2, "Lobby 'A'",
                             "Door Cam", 1, 12, "d'Artagnan", 2, "Cam 1;Cam 2", "HDD 3", "it's fine",
                             "http://ss/pic?id='9'", 77, "{55AA-0002}", 4, "door forced", -199);

    AlarmLogSession::Insert(log);

    const auto logs = QueryAll();
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ(Fields(log), Fields(logs[0]));
    EXPECT_EQ("d'Artagnan", Decrypted(StoredColumn("UserName", 41)));
    EXPECT_EQ("-1", StoredColumn("DeviceID", 41));
    EXPECT_EQ("2024-03-01 12:00:05", StoredColumn("OccurTime", 41));
}

TEST_F(AlarmLogSessionTest, TextsAreCutToTheirColumnWidthsAndTheOthersStoredWhole)
{
    struct Case
    {
        const char* column;
        std::string AlarmLogStruct::*field;
        std::size_t width;  // 0: stored whole
    };
    const Case cases[] = {
        {"DeviceName", &AlarmLogStruct::DeviceName, 64},
        {"GroupName", &AlarmLogStruct::GroupName, 64},
        {"ElementName", &AlarmLogStruct::ElementName, 64},
        {"Comment", &AlarmLogStruct::Comment, 256},
        {"PictureUrl", &AlarmLogStruct::PictureUrl, 256},
        {"DetailInfo", &AlarmLogStruct::DetailInfo, 512},
        {"DeviceGUID", &AlarmLogStruct::DeviceGUID, 64},
        {"StorageServerGUID", &AlarmLogStruct::StorageServerGUID, 64},
        {"RelatedChannelNames", &AlarmLogStruct::RelatedChannelNames, 0},
        {"RelatedHDDNames", &AlarmLogStruct::RelatedHDDNames, 0},
    };
    const std::string longText(2000, 'x');
    std::int32_t id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        AlarmLogStruct log = AlarmLog(++id, At("2024-03-01 12:00:00"));
        log.*c.field = longText;
        AlarmLogSession::Insert(log);
        EXPECT_EQ(c.width == 0 ? longText : longText.substr(0, c.width), StoredColumn(c.column, id));
    }
    AlarmLogStruct named = AlarmLog(++id, At("2024-03-01 12:00:00"));
    named.UserName = longText;
    AlarmLogSession::Insert(named);
    EXPECT_EQ(longText.substr(0, 64), Decrypted(StoredColumn("UserName", id)));
}

TEST_F(AlarmLogSessionTest, DetailIsStoredInUtf8AndReadBackInTheLocalEncoding)
{
    const ScopedLocaleCodec latin1("ISO-8859-1");
    AlarmLogStruct log = AlarmLog(1, At("2024-03-01 12:00:00"));
    log.DetailInfo = "\xE9t\xE9";  // "été" in Latin-1
    AlarmLogSession::Insert(log);

    EXPECT_EQ("\xC3\xA9t\xC3\xA9", StoredColumn("DetailInfo", 1));
    EXPECT_EQ(log.DetailInfo, QueryAll().at(0).DetailInfo);
    AlarmLogSession::UpdateDetail("\xE0 l'\xE9t\xE9", 1, 7, kNoPulse, log.OccurTime);
    EXPECT_EQ("\xC3\xA0 l'\xC3\xA9t\xC3\xA9", StoredColumn("DetailInfo", 1));
}

// A stored detail reads back in the local encoding; ASCII skips the
// conversion only where that encoding writes ASCII as itself (UTF-16 does not).
TEST_F(AlarmLogSessionTest, EveryStoredDetailReadsBackInTheLocalEncoding)
{
    const struct
    {
        const char* codec;
        const char* stored;  // UTF-8
        std::string local;
    } cases[] = {
        {"ISO-8859-1", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
        {"ISO-8859-1", "motion in area 1", "motion in area 1"},
        {"UTF-8", "motion in area 1", "motion in area 1"},
        // With the byte-order mark the codec writes first.
        {"UTF-16LE", "area 1", std::string("\xFF\xFE" "a\0r\0e\0a\0 \0\x31\0", 14)},
        {"UTF-16LE", "\xC3\xA9t\xC3\xA9", std::string("\xFF\xFE\xE9\0t\0\xE9\0", 8)},
        {"ISO-8859-1", "area 1", "area 1"},
    };
    AlarmLogSession::Insert(AlarmLog(1, At("2024-03-01 12:00:00")));
    for (const auto& test : cases) {
        const ScopedLocaleCodec codec(test.codec);
        LocalDB().Execute(std::string("UPDATE AlarmLog SET DetailInfo = '") + test.stored + "' WHERE ID = 1");
        EXPECT_EQ(test.local, QueryAll().at(0).DetailInfo) << test.codec << " " << test.stored;
    }
}

TEST_F(AlarmLogSessionTest, QuerySelectsTheTimeRangeBothEndsIncludedAndOnlyTheGivenUsers)
{
    AlarmLogSession::Insert(AlarmLog(1, At("2024-03-01 10:00:00"), 1));
    AlarmLogSession::Insert(AlarmLog(2, At("2024-03-01 11:00:00"), 2));
    AlarmLogSession::Insert(AlarmLog(3, At("2024-03-01 12:00:00"), 1));
    AlarmLogSession::Insert(AlarmLog(4, At("2024-03-01 13:00:00"), 3));
    struct Case
    {
        const char* name;
        const char* begin;
        const char* end;
        std::vector<unsigned> users;
        std::vector<std::int32_t> ids;
    };
    const Case cases[] = {
        {"whole day, every user", "2024-03-01 00:00:00", "2024-03-01 23:59:59", {1, 2, 3}, {1, 2, 3, 4}},
        {"ends are included", "2024-03-01 11:00:00", "2024-03-01 12:00:00", {1, 2, 3}, {2, 3}},
        {"one second short of both", "2024-03-01 11:00:01", "2024-03-01 11:59:59", {1, 2, 3}, {}},
        {"one user", "2024-03-01 00:00:00", "2024-03-01 23:59:59", {1}, {1, 3}},
        {"unknown user", "2024-03-01 00:00:00", "2024-03-01 23:59:59", {9}, {}},
        {"no users", "2024-03-01 00:00:00", "2024-03-01 23:59:59", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ids, IDsOf(QueryAll(At(c.begin), At(c.end), c.users)));
    }
}

TEST_F(AlarmLogSessionTest, QueryGivesAtMostTheLimitInTimeOrderSoPagingOnByTimeMissesNoRow)
{
    const std::int64_t start = At("2024-03-01 00:00:00");
    constexpr int kRows = 5000;
    AlarmLogSession::Begin();
    // Written newest first, so the table's own order is not the time order.
    for (int i = kRows; i >= 1; --i)
        AlarmLogSession::Insert(AlarmLog(i, start + i));
    AlarmLogSession::Commit();

    const auto first = QueryAll(start, start + kRows, {1}, 2000);
    ASSERT_EQ(2000u, first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(start + std::int64_t(i) + 1, first[i].OccurTime);

    // As the log search pages: on from the last row's time plus one second.
    std::vector<AlarmLogStruct> all;
    std::int64_t begin = start;
    for (std::vector<AlarmLogStruct> page; !(page = QueryAll(begin, start + kRows, {1}, 2000)).empty();) {
        all.insert(all.end(), page.begin(), page.end());
        begin = page.back().OccurTime + 1;
    }
    EXPECT_EQ(std::size_t(kRows), all.size());
}

// Rows are read as the query reaches them; one that stops at damage half-way
// through the table adds none of the rows it had read to what the caller holds.
TEST_F(AlarmLogSessionTest, QueryThatFailsPartWayAppendsNoRow)
{
    const std::int64_t start = At("2024-03-01 00:00:00");
    AlarmLogSession::Begin();
    constexpr std::int32_t kRows = 2000;
    for (std::int32_t id = 1; id <= kRows; ++id) {
        AlarmLogStruct row = AlarmLog(id, start + id);
        row.DetailInfo = std::string(900, 'd');
        AlarmLogSession::Insert(row);
    }
    AlarmLogSession::Commit();
    ASSERT_EQ(QueryAll(start, start + 10).size(), 10u);
    ASSERT_TRUE(DamageMiddlePage(QString::fromStdString(LocalDB().GetFilePath())));
    LocalDB().Reopen();
    ASSERT_EQ(QueryAll(start, start + 10).size(), 10u) << "the rows before the damage still read";

    LogCapture log;
    std::vector<AlarmLogStruct> logs{AlarmLog(9999, start)};
    AlarmLogSession::Query(logs, start, start + kRows, {1}, kRows);
    EXPECT_TRUE(log.Contains("error code: 11")) << log.Text();
    EXPECT_EQ(IDsOf(logs), (std::vector<std::int32_t>{9999}));
}

TEST_F(AlarmLogSessionTest, QueryExNarrowsByTypeAndByEachTextGiven)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    const auto insert = [t](std::int32_t id, std::int32_t type, const char* guid, const char* device,
                            const char* detail) {
        AlarmLogStruct log = AlarmLog(id, t + id);
        log.LogType = type;
        log.DeviceGUID = guid;
        log.DeviceName = device;
        log.DetailInfo = detail;
        AlarmLogSession::Insert(log);
    };
    insert(1, 3, "{G1}", "Gate NVR", "door forced open");
    insert(2, 3, "{G2}", "O'Hara 100% cam", "line crossed");
    insert(3, 5, "{G1}", "Gate NVR", "door held open");
    insert(4, 3, "{G1}", "Gatehouse", "motion");
    struct Case
    {
        const char* name;
        std::int32_t type;
        const char* guid;
        const char* device;
        const char* detail;
        std::vector<std::int32_t> ids;
    };
    const Case cases[] = {
        {"type only", 3, "", "", "", {1, 2, 4}},
        {"other type", 5, "", "", "", {3}},
        {"device GUID", 3, "{G1}", "", "", {1, 4}},
        {"part of the device name", 3, "", "Gate", "", {1, 4}},
        {"device name ignores case like LIKE", 3, "", "gate nvr", "", {1}},
        {"percent sign is literal", 3, "", "100%", "", {2}},
        {"underscore is literal", 3, "", "Gate_NVR", "", {}},
        {"part of the detail", 3, "", "", "open", {1}},
        {"all texts together", 5, "{G1}", "NVR", "held", {3}},
        {"quote in a text", 3, "", "O'Hara", "", {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AlarmLogStruct> logs;
        AlarmLogSession::QueryEx(logs, t, t + 10, {1}, 100, c.type, c.guid, c.device, c.detail);
        EXPECT_EQ(c.ids, IDsOf(logs));
    }
    std::vector<AlarmLogStruct> noUsers;
    AlarmLogSession::QueryEx(noUsers, t, t + 10, {}, 100, 3, "", "", "");
    EXPECT_TRUE(noUsers.empty());
}

TEST_F(AlarmLogSessionTest, QueryExHandsBackTheUserNameDecrypted)
{
    AlarmLogSession::Insert(AlarmLog(1, At("2024-03-01 12:00:00")));
    std::vector<AlarmLogStruct> logs;
    AlarmLogSession::QueryEx(logs, 0, At("2100-01-01 00:00:00"), {1}, 10, 3, "", "", "");
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ("operator", logs[0].UserName);
}

// Two rows share time, alarm and pulse (a repeated alarm); a third differs in its pulse.
TEST_F(AlarmLogSessionTest, UpdatesReachTheRowByItsIDOrEveryRowOfThatTimeAlarmAndPulse)
{
    using Update = std::function<void(const std::string&, unsigned logID)>;
    const std::int64_t t = At("2024-03-01 12:00:00");
    struct Case
    {
        const char* column;
        Update update;
        unsigned logID;
        std::vector<std::string> expected;  // rows 1, 2, 3
    };
    const Case cases[] = {
        {"PictureUrl",
         [t](const std::string& v, unsigned id) { AlarmLogSession::UpdateAlarmPicUrl(v, id, 7, 2, t); },
         2,
         {"", "new", ""}},
        {"PictureUrl",
         [t](const std::string& v, unsigned id) { AlarmLogSession::UpdateAlarmPicUrl(v, id, 7, 2, t); },
         kNoLogID,
         {"new", "new", ""}},
        {"DetailInfo",
         [t](const std::string& v, unsigned id) { AlarmLogSession::UpdateDetail(v, id, 7, 2, t); },
         1,
         {"new", "", ""}},
        {"DetailInfo",
         [t](const std::string& v, unsigned id) { AlarmLogSession::UpdateDetail(v, id, 7, 2, t); },
         kNoLogID,
         {"new", "new", ""}},
        {"Comment",
         [t](const std::string& v, unsigned) { AlarmLogSession::UpdateComment(v, 7, 2, t); },
         kNoLogID,
         {"new", "new", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + (c.logID == kNoLogID ? " by match" : " by ID"));
        LocalDB().Execute("DELETE FROM AlarmLog");
        AlarmLogSession::Insert(AlarmLog(1, t, 1, 7, 2));
        AlarmLogSession::Insert(AlarmLog(2, t, 1, 7, 2));
        AlarmLogSession::Insert(AlarmLog(3, t, 1, 7, 3));
        c.update("new", c.logID);
        EXPECT_EQ(c.expected, (std::vector<std::string>{StoredColumn(c.column, 1), StoredColumn(c.column, 2),
                                                        StoredColumn(c.column, 3)}));
    }
}

TEST_F(AlarmLogSessionTest, UpdatesKeepQuotesAndCutCommentAndDetailButNotTheUrl)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    AlarmLogSession::Insert(AlarmLog(1, t));
    const std::string longUrl = "http://ss/pic?name='" + std::string(400, 'p') + "'";

    AlarmLogSession::UpdateAlarmPicUrl(longUrl, 1, 7, kNoPulse, t);
    AlarmLogSession::UpdateComment("it's " + std::string(300, 'c'), 7, kNoPulse, t);
    AlarmLogSession::UpdateDetail("O'Neil " + std::string(600, 'd'), kNoLogID, 7, kNoPulse, t);

    const AlarmLogStruct log = QueryAll().at(0);
    EXPECT_EQ(longUrl, log.PictureUrl);
    EXPECT_EQ(("it's " + std::string(300, 'c')).substr(0, 256), log.Comment);
    EXPECT_EQ(("O'Neil " + std::string(600, 'd')).substr(0, 512), log.DetailInfo);
}

TEST_F(AlarmLogSessionTest, RemoveBeforDeletesOnlyOlderRows)
{
    const std::int64_t t = At("2024-03-10 00:00:00");
    AlarmLogSession::Insert(AlarmLog(1, t - 1));
    AlarmLogSession::Insert(AlarmLog(2, t));
    AlarmLogSession::Insert(AlarmLog(3, t + 86400));

    AlarmLogSession::RemoveBefor(t);

    EXPECT_EQ((std::vector<std::int32_t>{2, 3}), IDsOf(QueryAll()));
}

TEST_F(AlarmLogSessionTest, QueryMaxAlarmIDIsZeroForAnEmptyTableElseTheLargestID)
{
    EXPECT_EQ(0, AlarmLogSession::QueryMaxAlarmID());
    AlarmLogSession::Insert(AlarmLog(500, At("2024-03-01 12:00:00")));
    AlarmLogSession::Insert(AlarmLog(20, At("2024-03-01 12:00:00")));
    EXPECT_EQ(500, AlarmLogSession::QueryMaxAlarmID());
}

TEST_F(AlarmLogSessionTest, TimesPastTheYear2038KeepAllTheirBitsAndTheirOrder)
{
    const std::int64_t late = At("2040-06-01 08:00:00");
    ASSERT_GT(late, std::int64_t(INT32_MAX));
    AlarmLogSession::Insert(AlarmLog(1, late));
    AlarmLogSession::Insert(AlarmLog(2, At("2037-12-31 23:59:59")));

    const auto logs = QueryAll(At("2030-01-01 00:00:00"), At("2041-01-01 00:00:00"));
    ASSERT_EQ((std::vector<std::int32_t>{2, 1}), IDsOf(logs));
    EXPECT_EQ(late, logs[1].OccurTime);
    AlarmLogSession::RemoveBefor(At("2038-02-01 00:00:00"));
    EXPECT_EQ((std::vector<std::int32_t>{1}), IDsOf(QueryAll()));
}

TEST_F(AlarmLogSessionTest, RowWhoseUserNameCannotBeEncryptedIsKeptWithoutTheName)
{
    BreakAESParams();
    LogCapture log;

    AlarmLogSession::Insert(AlarmLog(1, At("2024-03-01 12:00:00")));

    EXPECT_EQ("", StoredColumn("UserName", 1));
    EXPECT_EQ(1, RowCount("AlarmLog"));
    EXPECT_TRUE(log.Contains("ERROR Vexl The user name of a log row could not be encrypted")) << log.Text();
    EXPECT_FALSE(log.Contains("operator"));
}

TEST_F(AlarmLogSessionTest, StoredUserNameThatDoesNotDecryptReadsBackEmptyAndTheRowStays)
{
    AlarmLogSession::Insert(AlarmLog(1, At("2024-03-01 12:00:00")));
    AlarmLogSession::Insert(AlarmLog(2, At("2024-03-01 12:00:01")));
    LocalDB().Execute("UPDATE AlarmLog SET UserName = 'not a cipher text' WHERE ID = 1");
    LogCapture log;

    const auto logs = QueryAll();

    ASSERT_EQ(2u, logs.size());
    EXPECT_EQ("", logs[0].UserName);
    EXPECT_EQ("operator", logs[1].UserName);
    EXPECT_TRUE(log.Contains("ERROR")) << log.Text();
}

// A search keeps the last name it decrypted; new parameters do not read the
// old cipher text as that name.
TEST_F(AlarmLogSessionTest, UserNameReadsBackUnderTheParametersInForce)
{
    AlarmLogSession::Insert(AlarmLog(1, At("2024-03-01 12:00:00")));
    ASSERT_EQ("operator", QueryAll().at(0).UserName);
    const Foundry::Encrypt::AESParams previous =
        Foundry::Encrypt::SetAESParams({"abcdef0123456789", "9876543210fedcba"});
    LogCapture log;

    EXPECT_EQ("", QueryAll().at(0).UserName) << "the cipher text of other parameters";
    AlarmLogSession::Insert(AlarmLog(2, At("2024-03-01 12:00:01")));
    EXPECT_EQ("operator", QueryAll().at(1).UserName) << "written and read under the new parameters";

    Foundry::Encrypt::SetAESParams(previous);
    const auto logs = QueryAll();
    EXPECT_EQ("operator", logs.at(0).UserName);
    EXPECT_EQ("", logs.at(1).UserName);
}

// Statements are prepared once and kept; a table rebuilt under them (as a
// database import does) must still get the rows.
TEST_F(AlarmLogSessionTest, WritesAfterTheTableWasRebuiltReachTheNewTable)
{
    AlarmLogSession::Insert(AlarmLog(1, At("2024-03-01 12:00:00")));
    const std::string schema = LocalText("SELECT sql FROM sqlite_master WHERE name = 'AlarmLog'");
    LocalDB().Execute("DROP TABLE AlarmLog");
    LocalDB().Execute(schema);

    AlarmLogSession::Insert(AlarmLog(2, At("2024-03-01 12:00:01")));

    EXPECT_EQ((std::vector<std::int32_t>{2}), IDsOf(QueryAll()));
}

}  // namespace alarm_log_session_test
}  // namespace corvane::test
