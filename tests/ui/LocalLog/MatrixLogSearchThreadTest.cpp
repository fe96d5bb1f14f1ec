#include "ui/LocalLog/MatrixLogSearchThread.h"

#include <gtest/gtest.h>

#include <cstring>

#include <QSignalSpy>

#include "DeviceLogSearchFixture.h"
#include "NuvexSDK/LogSearch.h"
#include "ui/LocalLog/MatrixLogSearchObject.h"
#include "support/SignalWait.h"

namespace corvane::test {
namespace matrix_log_search_thread_test {

using Corvane::CMatrixLogSearchObject;
using Corvane::CMatrixLogSearchThread;
using simsite::DeviceLogEntry;

class MatrixLogSearchThreadTest : public DeviceLogSearchFixture
{
protected:
    void SetUp() override
    {
        DeviceLogSearchFixture::SetUp();
        m_thread.SetPollInterval(0);
    }

    std::vector<DeviceLogRow> SearchDay(tagVEDIOPLATLOG* condition = nullptr)
    {
        m_thread.SetQueryInfo(kLoginID, condition, &m_begin, &m_end);
        Run(m_thread);
        return TakeRows(m_thread);
    }

    NVX_TIME m_begin = Time(15, 0, 0, 0);
    NVX_TIME m_end = Time(15, 23, 59, 59);
    CMatrixLogSearchThread m_thread{nullptr};
};

TEST_F(MatrixLogSearchThreadTest, RowsShowOperatorsAddressChannelAndTheWholeDescription)
{
    DeviceLogEntry board = Entry(Seconds(15, 8, 0, 0), "Board 3 inserted");
    board.majorType = 3;
    board.minorType = 0x50;
    board.remoteOperator = std::string(16, 'r');  // fills its field, no NUL
    board.localOperator = "panel";
    board.ipv4 = "192.0.2.77";
    board.channel = 40;
    DeviceLogEntry none = Entry(Seconds(15, 8, 0, 1), "Fan speed low");
    none.majorType = 2;
    none.minorType = 0x21;
    none.channel = 0;
    none.ipv4 = "0.0.0.0";
    Site()->Logs().SetLog(kGUID, {board, none});

    const std::vector<DeviceLogRow> rows = SearchDay();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].columns.mid(3),
              (QStringList{QString(16, 'r'), "panel", "192.0.2.77", "Channel 40", "Board 3 inserted"}));
    EXPECT_EQ(rows[0].majorRole, rows[0].columns[1]);
    EXPECT_EQ(rows[0].toolTip, "Board 3 inserted");
    EXPECT_EQ(rows[1].columns.mid(5), (QStringList{"0.0.0.0", "", "Fan speed low"})) << "no channel, no IPv6 stand-in";
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(false)"});
}

TEST_F(MatrixLogSearchThreadTest, TheDescriptionStartsRightAfterThePlatformFields)
{
    DeviceLogEntry entry = Entry(Seconds(15, 9, 0, 0), "Xdescription");
    Site()->Logs().SetLog(kGUID, {entry});
    NVX_TIME begin = m_begin;
    NVX_TIME end = m_end;
    const int handle = NVX_FindDVRLog_Matrix(kLoginID, NVX_LOG_SELECT_BY_TIME, 0, 0, nullptr, &begin, &end);
    ASSERT_GE(handle, 0);
    NVX_LOG_MATRIX record;
    ASSERT_EQ(NVX_FindNextLog_MATRIX(handle, &record), NVX_LOG_FOUND);
    NVX_FindLogClose_V30(handle);
    const char* bytes = reinterpret_cast<const char*>(&record);
    EXPECT_EQ(std::string(bytes + 287), "Xdescription");

    EXPECT_EQ(Descriptions(SearchDay()), std::vector<std::string>{"Xdescription"});
}

TEST_F(MatrixLogSearchThreadTest, EverySearchCarriesTheCallersConditionAndTheNextStart)
{
    std::vector<DeviceLogEntry> log;
    for (int i = 0; i < 5; ++i)
        log.push_back(Entry(Seconds(15, 10, 0, i), "Entry " + std::to_string(i)));
    Site()->Logs().SetLog(kGUID, log);
    Site()->Logs().SetRecordCap(kGUID, 2);
    tagVEDIOPLATLOG condition{};
    condition.bySearchCondition = 1;
    condition.byDevSequence = 4;

    EXPECT_EQ(SearchDay(&condition).size(), 5u);
    const std::vector<simsite::SdkCall> calls = Site()->GetCalls("NVX_FindDVRLog_Matrix");
    ASSERT_GE(calls.size(), 3u);
    for (const simsite::SdkCall& call : calls) {
        EXPECT_EQ(call.arguments.at(1), "2") << "by time";
        EXPECT_EQ(call.arguments.at(4), "1/4");
        EXPECT_EQ(call.arguments.at(6), "2026-12-15 23:59:59");
    }
    EXPECT_EQ(SearchStarts("NVX_FindDVRLog_Matrix", 5).at(1), "2026-12-15 10:00:01");
    EXPECT_EQ(Site()->Logs().OpenSearchCount(), 0u);
}

TEST_F(MatrixLogSearchThreadTest, MoreThanTheLimitGivesTheEarliest100000)
{
    Site()->Logs().SetLog(kGUID, simsite::MakeDeviceLog({100001, Seconds(15, 0, 0, 0), 86400, 5, false}));
    EXPECT_EQ(SearchDay().size(), 100000u);
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(true)"});
}

TEST_F(MatrixLogSearchThreadTest, ANegativeLoginIsAnErrorFollowedByTheEnd)
{
    m_thread.SetQueryInfo(-1, nullptr, &m_begin, &m_end);
    Run(m_thread);
    EXPECT_EQ(m_signals.Take(), (SignalLog::Names{"SignalSearchError", "SignalOver(false)"}));
    EXPECT_TRUE(Site()->GetCalls("NVX_FindDVRLog_Matrix").empty());
}

TEST_F(MatrixLogSearchThreadTest, TheObjectRelaysTheThreadsEnd)
{
    Site()->Logs().SetLog(kGUID, {Entry(Seconds(15, 11, 0, 0), "Relayed")});
    CMatrixLogSearchObject object(nullptr);
    QSignalSpy over(&object, &CMatrixLogSearchObject::SignalOver);
    ASSERT_TRUE(object.StartSearchLog(kLoginID, nullptr, &m_begin, &m_end));
    WaitForSignal(over);
    QList<CorvaGUIToolkit::CTreeViewItem*> rows;
    object.GetLogSearchData(rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->Data(Qt::DisplayRole, 7).toString(), QString("Relayed"));
    qDeleteAll(rows);
}

}  // namespace matrix_log_search_thread_test
}  // namespace corvane::test
