#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QSemaphore>
#include <QSignalSpy>

#include "ClientLogDatabaseTest.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/OperationLogSession.h"
#include "logical/Local/SystemLogSession.h"
#include "support/LogCapture.h"
#include "ui/LocalLog/ClientLog/LogSearchThread.h"
#include "ui/LocalLog/ClientLogText.h"
#include "ui/LocalLog/LogType.h"
#include "ui/Public/PublicWidget/TextRowSort.h"

namespace corvane::test {
namespace log_search_thread_test {

using CorvaGUIToolkit::CTreeViewItem;

const std::int64_t kStart = 1709290800;  // 2024-03-01
const std::int64_t kFar = kStart + 400 * 24 * 3600;

struct Search
{
    int overs = 0;
    int errors = 0;
    bool outOfMax = false;
    std::vector<std::unique_ptr<CTreeViewItem>> items;
    // Handed over with the items.
    Corvane::CTextKeyRuns runs;

    QString Text(std::size_t row, int column) const { return items[row]->Data(Qt::DisplayRole, column).toString(); }
    // The rows of one category, by their detail texts.
    std::set<QString> Details(LogType::Type category) const
    {
        QString name;
        LogType::LogTypeToQString(name, category);
        std::set<QString> details;
        for (std::size_t row = 0; row < items.size(); ++row) {
            if (Text(row, 2) == name)
                details.insert(Text(row, 6));
        }
        return details;
    }
    // True when no row is earlier than the row before it.
    bool InTimeOrder() const
    {
        for (std::size_t row = 1; row < items.size(); ++row) {
            if (Text(row, 0) < Text(row - 1, 0))
                return false;
        }
        return true;
    }
    // Whether the runs handed over are those of the items' time texts.
    bool RunsFitTheItems() const
    {
        Corvane::CTextKeyRuns read;
        for (const std::unique_ptr<CTreeViewItem>& item : items)
            read.Add(item.get());
        return read.RowCount() == runs.RowCount() && read.InOrder() == runs.InOrder() &&
               read.RunStarts() == runs.RunStarts();
    }
};

std::set<QString> Numbered(const char* table, int from, int to)
{
    std::set<QString> texts;
    for (int i = from; i < to; ++i)
        texts.insert(QString("%1 %2").arg(table).arg(i));
    return texts;
}

// The search's end is emitted on its own thread; once the run has returned,
// the spies hold all it emitted.
Search RunSearch(Corvane::CLogSearchThread& thread, std::int64_t begin, std::int64_t end,
                 std::vector<unsigned> users = {1})
{
    QSignalSpy over(&thread, &Corvane::CLogSearchWorker::SignalOver);
    QSignalSpy error(&thread, &Corvane::CLogSearchWorker::SignalSearchError);
    thread.SetLogInfo(begin, end, users);
    // A short search may have ended before StartThread looks again, which then answers false.
    thread.StartThread();
    EXPECT_TRUE(thread.wait(120000));
    Search search;
    search.overs = over.count();
    search.errors = error.count();
    search.outOfMax = !over.isEmpty() && over.first().first().toBool();
    QList<CTreeViewItem*> items;
    thread.GetLogSearchData(items, search.runs);
    for (CTreeViewItem* item : items)
        search.items.emplace_back(item);
    return search;
}

class LogSearchThreadTest : public ClientLogDatabaseTest
{
protected:
    static void ClearLogs()
    {
        for (const char* table : {"AlarmLog", "OperationLog", "SystemLog"})
            ASSERT_TRUE(Foundry::CSingleton<CLocalDBConn>::Instance()->Execute(std::string("DELETE FROM ") + table));
    }

    Corvane::CLogSearchThread m_thread;
};

TEST_F(LogSearchThreadTest, NothingInTheRangeEndsWithTheSearchErrorAlone)
{
    AddAlarmLogs(10, kStart, 1, 2);
    AddOperationLogs(10, kStart + 100, 1);
    struct Case
    {
        const char* what;
        std::int64_t begin, end;
        std::vector<unsigned> users;
    };
    const Case cases[] = {
        {"another user's rows only", kStart, kStart + 50, {1}},
        {"no users", kStart, kFar, {}},
        {"open begin", -1, kFar, {1, 2}},
        {"open end", kStart, -1, {1, 2}},
        {"before the rows", kStart - 100, kStart - 1, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Search search = RunSearch(m_thread, c.begin, c.end, c.users);
        EXPECT_EQ(search.errors, 1);
        EXPECT_EQ(search.overs, 0);
        EXPECT_TRUE(search.items.empty());
    }
}

TEST_F(LogSearchThreadTest, EveryRecordOfTheRangeComesOnceInTimeOrderAlsoWhenManyShareASecond)
{
    struct Case
    {
        const char* what;
        int alarms, operations, systems;
        int perSecond;
    };
    const Case cases[] = {
        {"exactly one page of alarms", 2000, 0, 0, 7},
        {"pages cut inside one second of every kind", 4001, 2500, 10, 100000},
        {"the kinds interleaved", 3000, 2100, 2001, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLogs();
        AddAlarmLogs(c.alarms, kStart, c.perSecond);
        AddOperationLogs(c.operations, kStart, c.perSecond);
        AddSystemLogs(c.systems, kStart, c.perSecond);
        LogCapture log;
        const Search search = RunSearch(m_thread, kStart, kFar);
        EXPECT_EQ(search.overs, 1);
        EXPECT_EQ(search.errors, 0);
        EXPECT_FALSE(search.outOfMax);
        ASSERT_EQ(search.items.size(), std::size_t(c.alarms + c.operations + c.systems));
        EXPECT_EQ(search.Details(LogType::AlarmLog), Numbered("AlarmLog", 0, c.alarms));
        EXPECT_EQ(search.Details(LogType::OperationLog), Numbered("OperationLog", 0, c.operations));
        EXPECT_TRUE(search.InTimeOrder());
        EXPECT_TRUE(search.runs.InOrder());
        EXPECT_TRUE(search.RunsFitTheItems());
        EXPECT_TRUE(log.Contains("INFO KELM first time search alarm log begin."));
        EXPECT_TRUE(log.Contains("INFO KELM search log finished."));
    }
}

TEST_F(LogSearchThreadTest, TheLimitKeepsAlarmsFirstThenTheEarliestOfTheOthers)
{
    struct Case
    {
        const char* what;
        int alarms, operations;
        int keptAlarms, keptOperations;
        bool outOfMax;
    };
    const Case cases[] = {
        {"more alarms than the limit", 1001, 10, 1000, 0, true},
        {"alarms 10 short of the limit", 990, 50, 990, 10, true},
        {"exactly the limit", 1000, 0, 1000, 0, false},
        {"alarms and operations make exactly the limit", 980, 20, 980, 20, false},
        {"the limit reached on a page boundary with operations left", 980, 21, 980, 20, true},
    };
    // The client's limit and pages scaled down a hundredfold, the cases with them.
    m_thread.SetLimits(20, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLogs();
        // The operations fall among the alarms, so the earliest ones are kept
        // and then merged in.
        AddAlarmLogs(c.alarms, kStart, 10);
        AddOperationLogs(c.operations, kStart + 5, 1);
        const Search search = RunSearch(m_thread, kStart, kFar);
        EXPECT_EQ(search.overs, 1);
        EXPECT_EQ(search.outOfMax, c.outOfMax);
        ASSERT_EQ(search.items.size(), std::size_t(c.keptAlarms + c.keptOperations));
        EXPECT_EQ(search.Details(LogType::AlarmLog), Numbered("AlarmLog", 0, c.keptAlarms));
        EXPECT_EQ(search.Details(LogType::OperationLog), Numbered("OperationLog", 0, c.keptOperations));
        EXPECT_TRUE(search.InTimeOrder());
    }
}

TEST_F(LogSearchThreadTest, ItemsShowTheRecordAndCarryWhatOpensItsPictureOrClip)
{
    AlarmLogSession::Insert(AlarmLogStruct(7, 3, kStart, "Gate NVR", "{D5A1}", 1, "Lobby", "Door Cam", 0, 12, "guard",
                                           1, "", "", "checked", "http://pic/1", 95, "{SRV}", -1, "motion", 8));
    AlarmLogSession::Insert(AlarmLogStruct(8, 3, kStart + 2, "Gate NVR", "{D5A1}", 1, "Lobby", "Door Cam", 0, 12,
                                           "guard", 1, "", "", "", "", 96, "", -1, "no picture", 8));
    OperationLogSession::Insert(
        OperationLogStruct(-1, 5, kStart + 1, "Gate NVR", 1, "Lobby", "Door Cam", 0, 12, "guard", 1, 31, -1, "clip"));
    SystemLogStruct lock;
    lock.LogType = SystemLogStruct::Lock;
    lock.OccurTime = kStart + 2;
    lock.UserName = "guard";
    lock.UserID = 1;
    SystemLogSession::Insert(lock);

    const Search search = RunSearch(m_thread, kStart, kFar);
    ASSERT_EQ(search.items.size(), 4u);
    QString alarm, operation, system;
    LogType::LogTypeToQString(alarm, LogType::AlarmLog);
    LogType::LogTypeToQString(operation, LogType::OperationLog);
    LogType::LogTypeToQString(system, LogType::SystemLog);
    const QString second = QString::fromStdString(Foundry::TimeUtil::TimeT2StrDatetime(kStart + 2));
    struct Row
    {
        QString time, category, kind, detail;
    };
    const Row rows[] = {
        {QString::fromStdString(Foundry::TimeUtil::TimeT2StrDatetime(kStart)), alarm, "AlarmLog", "motion"},
        {QString::fromStdString(Foundry::TimeUtil::TimeT2StrDatetime(kStart + 1)), operation, "OperationLog", "clip"},
        {second, alarm, "AlarmLog", "no picture"},
        {second, system, "SystemLog", ""},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(search.Text(i, 0), rows[i].time);
        EXPECT_EQ(search.Text(i, 1), "guard");
        EXPECT_EQ(search.Text(i, 2), rows[i].category);
        EXPECT_EQ(search.items[i]->Data(CorvaGUIToolkit::ClientLogMainTypeRole, 3).toString(), rows[i].category);
        EXPECT_EQ(search.items[i]->Data(CorvaGUIToolkit::ClientLogKindRole, 3).toString(), rows[i].kind);
        EXPECT_EQ(search.Text(i, 6), rows[i].detail);
        EXPECT_EQ(search.items[i]->Data(Qt::CheckStateRole, 0), QVariant(0));
    }
    EXPECT_EQ(search.Text(1, 3), com::OperationTypeToString(5));
    EXPECT_EQ(search.Text(3, 3), com::SystemTypeToString(SystemLogStruct::Lock));
    EXPECT_EQ(search.Text(0, 4), "Gate NVR");
    EXPECT_EQ(search.Text(0, 5), com::ServerTypeToString(1));
    EXPECT_EQ(search.Text(0, 7), "Lobby");
    EXPECT_EQ(search.Text(0, 8), "Door Cam");
    EXPECT_EQ(search.Text(0, 9), com::ObjectTypeToString(0));
    EXPECT_EQ(search.Text(0, 11), "checked");

    const CTreeViewItem& picture = *search.items[0];
    EXPECT_EQ(picture.Data(CorvaGUIToolkit::PicturePathRole, 10).toString(),
              QStringLiteral(":/Corvane/Menu/Images/System/Menu/SnapShot.png"));
    EXPECT_EQ(picture.Data(CorvaGUIToolkit::CameraIDRole, 10), QVariant(12u));
    EXPECT_EQ(picture.Data(CorvaGUIToolkit::PictureUrlRole, 10).toString(), QStringLiteral("http://pic/1"));
    EXPECT_EQ(picture.Data(CorvaGUIToolkit::StorageServerGUIDRole, 10).toString(), QStringLiteral("{SRV}"));
    EXPECT_EQ(picture.Data(CorvaGUIToolkit::StorageServerIDRole, 10), QVariant(8u));
    EXPECT_EQ(picture.Data(709, 10), QVariant(1));
    const CTreeViewItem& clip = *search.items[1];
    EXPECT_EQ(clip.Data(CorvaGUIToolkit::PicturePathRole, 10).toString(),
              QStringLiteral(":/Corvane/Menu/Images/System/Menu/Video.png"));
    EXPECT_EQ(clip.Data(CorvaGUIToolkit::VideoFileIDRole, 10), QVariant(31u));
    EXPECT_EQ(clip.Data(CorvaGUIToolkit::PictureFileIDRole, 10), QVariant(0xFFFFFFFFu));
    for (std::size_t plain : {2u, 3u}) {
        for (int role : {int(CorvaGUIToolkit::PicturePathRole), int(CorvaGUIToolkit::CameraIDRole),
                         int(CorvaGUIToolkit::PictureUrlRole), int(CorvaGUIToolkit::StorageServerIDRole), 709})
            EXPECT_FALSE(search.items[plain]->Data(role, 10).isValid()) << plain << " " << role;
    }
}

TEST_F(LogSearchThreadTest, StopEndsTheSearchAtTheNextRecordWithOneSignal)
{
    AddAlarmLogs(4001, kStart, 3);
    struct Case
    {
        const char* line;
        int overs, errors;
        std::size_t items;
    };
    const Case cases[] = {
        {"search log counted 4001 alarm, 0 oper and 0 sys log.", 0, 1, 0},
        {"first time search alarm log end, size: 2000.", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SearchLineHook stop(c.line, [this] { m_thread.Stop(); });
        LogCapture log;
        const Search search = RunSearch(m_thread, kStart, kFar);
        EXPECT_EQ(search.overs, c.overs);
        EXPECT_EQ(search.errors, c.errors);
        EXPECT_EQ(search.items.size(), c.items);
        EXPECT_FALSE(log.Contains("1 time search alarm log begin.")) << "no page read after the stop";
    }
    // A stop does not outlast its search.
    EXPECT_EQ(RunSearch(m_thread, kStart, kFar).items.size(), 4001u);
}

TEST_F(LogSearchThreadTest, ASecondStartWhileSearchingIsRefused)
{
    AddAlarmLogs(5, kStart, 1);
    QSemaphore reached;
    QSemaphore go;
    SearchLineHook hold("first time search alarm log begin.", [&] {
        reached.release();
        go.acquire();
    });
    QSignalSpy over(&m_thread, &Corvane::CLogSearchWorker::SignalOver);
    std::vector<unsigned> users{1};
    m_thread.SetLogInfo(kStart, kFar, users);
    ASSERT_TRUE(m_thread.StartThread());
    ASSERT_TRUE(reached.tryAcquire(1, 30000));
    EXPECT_FALSE(m_thread.StartThread());
    go.release();
    ASSERT_TRUE(m_thread.wait(30000));
    EXPECT_EQ(over.count(), 1);
    QList<CTreeViewItem*> items;
    m_thread.GetLogSearchData(items);
    EXPECT_EQ(items.size(), 5);
    qDeleteAll(items);
}

}  // namespace log_search_thread_test
}  // namespace corvane::test
