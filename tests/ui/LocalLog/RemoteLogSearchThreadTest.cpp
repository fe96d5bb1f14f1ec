#include "ui/LocalLog/RemoteLogSearchThread.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QTextCodec>
#include <QTranslator>

#include "DeviceLogSearchFixture.h"
#include "NuvexSDK/LogSearch.h"
#include "NuvexSDK/NuvexSDK.h"
#include "support/BuildPaths.h"
#include "ui/LocalLog/AlarmHostRemoteLogSearchThread.h"

namespace corvane::test {
namespace remote_log_search_thread_test {

using Corvane::CRemoteLogSearchThread;
using simsite::DeviceLogEntry;
using simsite::Outcome;

class RemoteLogSearchThreadTest : public DeviceLogSearchFixture
{
protected:
    void SetUp() override
    {
        DeviceLogSearchFixture::SetUp();
        m_thread.SetPollInterval(0);
    }

    // Searches 15 December 2026 whole.
    std::vector<DeviceLogRow> SearchDay(QTextCodec* codec = nullptr)
    {
        m_thread.SetQueryInfo(kLoginID, codec, &m_begin, &m_end);
        Run(m_thread);
        return TakeRows(m_thread);
    }

    NVX_TIME m_begin = Time(15, 0, 0, 0);
    NVX_TIME m_end = Time(15, 23, 59, 59);
    CRemoteLogSearchThread m_thread;
};

TEST_F(RemoteLogSearchThreadTest, RowsOfBothPassesShowTheRecordAsThePageNeedsIt)
{
    DeviceLogEntry login = Entry(Seconds(15, 8, 0, 5), "Login from the yard");
    login.remoteOperator = "0123456789abcdefNEXT";  // 16 bytes without a NUL, then the next field
    login.localOperator = "guard01";
    login.ipv4 = "192.0.2.50";
    login.channel = 32;
    DeviceLogEntry local = Entry(Seconds(15, 8, 0, 6), "Console login");
    local.ipv4 = "0.0.0.0";
    local.ipv6 = "::";
    local.channel = 33;
    DeviceLogEntry alarmInput = Entry(Seconds(15, 8, 0, 7), "Contact opened");
    alarmInput.majorType = 1;
    alarmInput.minorType = 1;
    alarmInput.alarmInput = 3;
    alarmInput.ipv6 = "fe80::7";
    DeviceLogEntry apart = alarmInput;
    apart.logSet = 1;
    apart.ipv4 = "0.0.0.0";
    apart.ipv6 = "::";
    apart.channel = 34;
    Site()->Logs().SetLog(kGUID, {apart, alarmInput, local, login});
    m_thread.SetStartDChanNo(0);

    const std::vector<DeviceLogRow> rows = SearchDay();
    const std::vector<DeviceLogRow> expected = {
        {{"2026-12-15 08:00:05", "Operation", "Remote Login", "0123456789abcdef", "guard01", "192.0.2.50",
          "Channel 32 ", "Login from the yard"},
         "Operation",
         "Login from the yard"},
        {{"2026-12-15 08:00:06", "Operation", "Remote Login", "", "", "Local", "IP Channel 01 ", "Console login"},
         "Operation",
         "Console login"},
        {{"2026-12-15 08:00:07", "Alarm", "Alarm Input", "", "", "fe80::7", "Alarm InputPort:3", "Contact opened"},
         "Alarm",
         "Contact opened"},
        // Pass B: the address as the device gives it, no alarm input, and the
        // major type as text too, so that the filter finds it.
        {{"2026-12-15 08:00:07", "Alarm", "Alarm Input", "", "", "0.0.0.0", "IP Channel 02", "Contact opened"},
         "Alarm",
         "Contact opened"},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(false)"});
}

TEST_F(RemoteLogSearchThreadTest, TheRowsOwnWordsFollowTheTranslationOfTheirThread)
{
    DeviceLogEntry entry = Entry(Seconds(15, 8, 0, 7), "Contact opened");
    entry.majorType = 1;
    entry.minorType = 1;
    entry.alarmInput = 2;
    entry.channel = 33;
    entry.ipv4 = "0.0.0.0";
    entry.ipv6 = "::";
    Site()->Logs().SetLog(kGUID, {entry});
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral("RemoteLogSearchThreadTest"), TestTranslationDir()));
    QCoreApplication::installTranslator(&french);
    m_thread.SetStartDChanNo(33);
    const DeviceLogRow device = SearchDay().at(0);
    Corvane::CAlarmHostRemoteLogSearchThread host;
    host.SetQueryInfo(kLoginID, &m_begin, &m_end);
    Run(host);
    const std::vector<DeviceLogRow> hostRows = TakeRows(host);
    QCoreApplication::removeTranslator(&french);

    EXPECT_EQ(device.columns.at(5), QString::fromUtf8("Local (appareil)"));
    EXPECT_EQ(device.columns.at(6), QString::fromUtf8("Canal IP 01 Entrée d'alarme port:2"));
    ASSERT_EQ(hostRows.size(), 1u);
    EXPECT_EQ(hostRows[0].columns.at(5), "Centrale");
}

TEST_F(RemoteLogSearchThreadTest, WithoutAFirstIPChannelEveryChannelIsTheDevicesOwn)
{
    DeviceLogEntry entry = Entry(Seconds(15, 9, 0, 0), "Playback");
    entry.channel = 40;
    Site()->Logs().SetLog(kGUID, {entry});
    EXPECT_EQ(SearchDay().at(0).columns.at(6), "Channel 40 ");
}

TEST_F(RemoteLogSearchThreadTest, RecordsSharingASecondAcrossTheDevicesCapAllComeOnceInOrder)
{
    // Three records at 10:00:00, four at 10:00:01 (two of them the same
    // entry twice) and four at 10:00:02, from a device that answers five a
    // search.
    std::vector<DeviceLogEntry> log;
    for (const char* name : {"a1", "a2", "a3"})
        log.push_back(Entry(Seconds(15, 10, 0, 0), name));
    for (const char* name : {"b1", "b2", "twice", "twice"})
        log.push_back(Entry(Seconds(15, 10, 0, 1), name));
    for (const char* name : {"c1", "c2", "c3", "c4"})
        log.push_back(Entry(Seconds(15, 10, 0, 2), name));
    log.push_back(Entry(Seconds(15, 11, 0, 0), "apart", 1));
    Site()->Logs().SetLog(kGUID, log);
    Site()->Logs().SetRecordCap(kGUID, 5);

    const std::vector<DeviceLogRow> rows = SearchDay();
    EXPECT_EQ(Descriptions(rows), (std::vector<std::string>{"a1", "a2", "a3", "b1", "b2", "twice", "twice", "c1", "c2",
                                                            "c3", "c4", "apart"}));
    // Each further search starts at the second of the last record taken; one
    // that brings nothing new moves past it.
    EXPECT_EQ(SearchStarts("NVX_FindDVRLog_V30", 4),
              (std::vector<std::string>{"2026-12-15 00:00:00", "2026-12-15 10:00:01", "2026-12-15 10:00:02",
                                        "2026-12-15 10:00:02", "2026-12-15 10:00:03", "2026-12-15 00:00:00",
                                        "2026-12-15 11:00:00", "2026-12-15 11:00:01"}));
    EXPECT_EQ(Site()->Logs().OpenSearchCount(), 0u) << "every search closed";
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(false)"});
}

TEST_F(RemoteLogSearchThreadTest, MoreRecordsInOneSecondThanTheCapDoNotHoldTheSearchUp)
{
    std::vector<DeviceLogEntry> log;
    for (int i = 0; i < 5; ++i)
        log.push_back(Entry(Seconds(15, 10, 0, 0), "burst " + std::to_string(i)));
    log.push_back(Entry(Seconds(15, 10, 0, 1), "after"));
    Site()->Logs().SetLog(kGUID, log);
    Site()->Logs().SetRecordCap(kGUID, 3);

    // The device cannot hand out the burst's last two: no search reaches them.
    EXPECT_EQ(Descriptions(SearchDay()), (std::vector<std::string>{"burst 0", "burst 1", "burst 2", "after"}));
}

TEST_F(RemoteLogSearchThreadTest, TheLimitKeepsTheEarliest100000AcrossBothPasses)
{
    const std::int64_t begin = Seconds(15, 0, 0, 0);
    struct Case
    {
        const char* name;
        std::size_t passA;
        std::size_t passB;
        const char* end;
    };
    const Case cases[] = {
        {"one record more than the limit", 60000, 40001, "SignalOver(true)"},
        {"exactly the limit", 60000, 40000, "SignalOver(false)"},
    };
    for (const Case& c : cases) {
        std::vector<DeviceLogEntry> log = simsite::MakeDeviceLog({c.passA, begin, 43200, 7, false});
        for (DeviceLogEntry entry : simsite::MakeDeviceLog({c.passB, begin + 43200, 43200, 8, false})) {
            entry.logSet = 1;
            log.push_back(entry);
        }
        Site()->Logs().SetLog(kGUID, log);
        Site()->Logs().SetRecordCap(kGUID, 30000);

        const std::vector<DeviceLogRow> rows = SearchDay();
        ASSERT_EQ(rows.size(), 100000u) << c.name;
        EXPECT_EQ(m_signals.Take(), SignalLog::Names{c.end}) << c.name;
        // Pass A whole, then pass B, in time order: the latest record is the one cut.
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const DeviceLogRow& a, const DeviceLogRow& b) {
            return a.columns.at(0) < b.columns.at(0);
        })) << c.name;
        const DeviceLogEntry lastKept = Site()->Logs().GetLog(kGUID).at(c.passA + 40000 - 1);
        int fields[6];
        simsite::DeviceFields(lastKept.time, fields);
        EXPECT_EQ(rows.back().columns.at(0), QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", fields[0], fields[1],
                                                               fields[2], fields[3], fields[4], fields[5]))
            << c.name;
        EXPECT_EQ(rows.back().columns.at(7).toStdString(), lastKept.description) << c.name;
    }
}

TEST_F(RemoteLogSearchThreadTest, ANegativeLoginIsAnErrorFollowedByTheEndWithoutAnySearch)
{
    m_thread.SetQueryInfo(-1, nullptr, &m_begin, &m_end);
    Run(m_thread);
    EXPECT_TRUE(TakeRows(m_thread).empty());
    EXPECT_EQ(m_signals.Take(), (SignalLog::Names{"SignalSearchError", "SignalOver(false)"}));
    EXPECT_TRUE(Site()->GetCalls("NVX_FindDVRLog_V30").empty());
}

TEST_F(RemoteLogSearchThreadTest, ADeviceWithNothingInTheRangeIsAnError)
{
    Site()->Logs().SetLog(kGUID, {Entry(Seconds(16, 8, 0, 0), "tomorrow")});
    EXPECT_TRUE(SearchDay().empty());
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalSearchError"});
}

TEST_F(RemoteLogSearchThreadTest, ScriptedFailuresLoseNothingTheNextSearchCanFetch)
{
    std::vector<DeviceLogEntry> log;
    for (int i = 0; i < 6; ++i)
        log.push_back(Entry(Seconds(15, 12, 0, i / 2), "main " + std::to_string(i)));
    log.push_back(Entry(Seconds(15, 13, 0, 0), "apart", 1));
    Site()->Logs().SetLog(kGUID, log);
    // The second record breaks off the first search; the next one starts at
    // the second it got to.
    Site()->ScriptOutcome("NVX_FindNextLog_V30", Outcome::Success());
    Site()->ScriptOutcome("NVX_FindNextLog_V30", Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    EXPECT_EQ(Descriptions(SearchDay()),
              (std::vector<std::string>{"main 0", "main 1", "main 2", "main 3", "main 4", "main 5", "apart"}));
    EXPECT_EQ(Site()->Logs().OpenSearchCount(), 0u);

    // A device that refuses the first search of pass A still gives pass B.
    Site()->ScriptOutcome("NVX_FindDVRLog_V30", Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_EQ(Descriptions(SearchDay()), std::vector<std::string>{"apart"});
    EXPECT_EQ(m_signals.Take(), (SignalLog::Names{"SignalOver(false)", "SignalOver(false)"}));
}

TEST_F(RemoteLogSearchThreadTest, StillSearchingAnswersAreAskedAgainUntilTheRecordsCome)
{
    Site()->Logs().SetLog(kGUID, {Entry(Seconds(15, 8, 0, 0), "one"), Entry(Seconds(15, 9, 0, 0), "two")});
    Site()->Logs().SetSearchingAnswers(kGUID, 3);
    EXPECT_EQ(Descriptions(SearchDay()), (std::vector<std::string>{"one", "two"}));
    // Pass A: three searches (records, the last second again, past it), pass B one.
    EXPECT_EQ(Site()->GetCalls("NVX_FindDVRLog_V30").size(), 4u);
    EXPECT_EQ(Site()->GetCalls("NVX_FindNextLog_V30").size(), 4u * 3 + 3 + 2 + 1 + 1);
}

TEST_F(RemoteLogSearchThreadTest, StopEndsASearchThatIsStillSearchingAndClosesIt)
{
    Site()->Logs().SetLog(kGUID, {Entry(Seconds(15, 8, 0, 0), "never fetched")});
    Site()->Logs().SetSearchingAnswers(kGUID, 1 << 30);
    QSemaphore polled;
    Site()->SetCallDelay([&](const std::string& function) {
        if (function == "NVX_FindNextLog_V30")
            polled.release();
    });
    m_thread.SetQueryInfo(kLoginID, nullptr, &m_begin, &m_end);
    WatchEnd(m_thread);
    ASSERT_TRUE(m_thread.StartThread());
    polled.acquire(3);
    m_thread.Stop();
    m_thread.wait();
    QCoreApplication::processEvents();

    EXPECT_EQ(Site()->Logs().OpenSearchCount(), 0u);
    EXPECT_EQ(Site()->GetCalls("NVX_FindLogClose_V30").size(), 1u) << "no further search after the stop";
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalSearchError"}) << "nothing was fetched";
}

TEST_F(RemoteLogSearchThreadTest, StopBetweenSearchesKeepsTheRowsBuilt)
{
    std::vector<DeviceLogEntry> log;
    for (int i = 0; i < 6; ++i)
        log.push_back(Entry(Seconds(15, 8, 0, i), "entry " + std::to_string(i)));
    Site()->Logs().SetLog(kGUID, log);
    Site()->Logs().SetRecordCap(kGUID, 2);
    QSemaphore secondSearch;
    QSemaphore go;
    int searches = 0;
    Site()->SetCallDelay([&](const std::string& function) {
        if (function == "NVX_FindDVRLog_V30" && ++searches == 2) {
            secondSearch.release();
            go.acquire();
        }
    });
    m_thread.SetQueryInfo(kLoginID, nullptr, &m_begin, &m_end);
    WatchEnd(m_thread);
    ASSERT_TRUE(m_thread.StartThread());
    secondSearch.acquire();
    EXPECT_FALSE(m_thread.StartThread()) << "a second start while running";
    m_thread.Stop();
    go.release();
    m_thread.wait();
    QCoreApplication::processEvents();

    EXPECT_EQ(Descriptions(TakeRows(m_thread)), (std::vector<std::string>{"entry 0", "entry 1"}));
    EXPECT_EQ(Site()->GetCalls("NVX_FindNextLog_V30").size(), 3u) << "the second search is not read";
    EXPECT_EQ(Site()->Logs().OpenSearchCount(), 0u);
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(false)"});
}

TEST_F(RemoteLogSearchThreadTest, TheDevicesCodecDecodesOperatorsAndDescription)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    DeviceLogEntry entry =
        Entry(Seconds(15, 8, 0, 0), gbk->fromUnicode(QString::fromUtf8("大门报警 已处理")).toStdString());
    // Eight two-byte characters fill the 16-byte field without a NUL.
    entry.remoteOperator = gbk->fromUnicode(QString::fromUtf8("值班员值班员值班")).toStdString();
    entry.localOperator = gbk->fromUnicode(QString::fromUtf8("张三")).toStdString();
    Site()->Logs().SetLog(kGUID, {entry});

    const DeviceLogRow row = SearchDay(gbk).at(0);
    EXPECT_EQ(row.columns.at(3), QString::fromUtf8("值班员值班员值班"));
    EXPECT_EQ(row.columns.at(4), QString::fromUtf8("张三"));
    EXPECT_EQ(row.columns.at(7), QString::fromUtf8("大门报警 已处理"));
    EXPECT_EQ(row.toolTip, row.columns.at(7));
}

}  // namespace remote_log_search_thread_test
}  // namespace corvane::test
