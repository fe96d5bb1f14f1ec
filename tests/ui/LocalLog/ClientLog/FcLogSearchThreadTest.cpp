#include "ui/LocalLog/ClientLog/FcLogSearchThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "ClientLogDatabaseTest.h"
#include "support/SignalLog.h"
#include "ui/LocalLog/FaceAlarmSiteTest.h"
#include "ui/LocalLog/FcLogRoles.h"

namespace corvane::test {
namespace fc_log_search_thread_test {

using CorvaGUIToolkit::CTreeViewItem;
using Corvane::CFcLogSearchThread;
namespace FcLog = Corvane::FcLog;

const std::int64_t kStart = QDateTime(QDate(2026, 11, 2), QTime(8, 0)).toSecsSinceEpoch();

class FcLogSearchThreadTest : public FaceAlarmSiteTest
{
protected:
    void SetUp() override
    {
        FaceAlarmSiteTest::SetUp();
        m_signals.Watch(m_thread, &CFcLogSearchThread::SignalSearchError, "SignalSearchError");
        m_signals.Watch(m_thread, &CFcLogSearchThread::SignalOver,
                        [](bool outOfMax) { return outOfMax ? "SignalOver(true)" : "SignalOver(false)"; });
    }

    std::vector<std::unique_ptr<CTreeViewItem>> Search(std::int32_t type = kFaceComparison, std::string detail = "")
    {
        std::vector<unsigned> users{kUser};
        m_thread.SetLogInfo(long(kStart), long(kStart + 86400), users, corvane::Alarm::AlarmType(type), "", "",
                            std::move(detail));
        EXPECT_TRUE(m_thread.StartThread());
        m_thread.wait();
        QCoreApplication::processEvents();
        QList<CTreeViewItem*> items;
        m_thread.GetLogSearchData(items);
        std::vector<std::unique_ptr<CTreeViewItem>> rows;
        for (CTreeViewItem* item : items)
            rows.emplace_back(item);
        return rows;
    }

    static std::vector<FaceAlarm> Burst(int count, std::int64_t second)
    {
        std::vector<FaceAlarm> alarms(count);
        for (int i = 0; i < count; ++i) {
            alarms[i].time = second;
            alarms[i].detail = "Burst " + std::to_string(i);
        }
        return alarms;
    }

    CFcLogSearchThread m_thread;
    SignalLog m_signals;
};

TEST_F(FcLogSearchThreadTest, RowsCarryTheTextsPicturesAndAThumbnailOfTheServedSnapshot)
{
    ServePicture("http://ss/face/1", 160, 120);
    FaceAlarm served{kStart + 60, "http://ss/face/1##http://ss/face/2", "Gate Camera", "Matched, list A"};
    served.cameraID = 7;
    FaceAlarm lost{kStart + 120, "http://ss/face/9", "Gate Camera", "Unknown server"};
    lost.server = "NO-SUCH-SERVER";
    FaceAlarm capture{kStart + 180, "http://ss/face/1", "Gate Camera", "Capture"};
    capture.type = kFaceCapture;
    AddFaceAlarms({lost, served, capture});

    const auto rows = Search();
    ASSERT_EQ(rows.size(), 2u) << "one alarm type";
    const CTreeViewItem& row = *rows[0];
    EXPECT_EQ(row.Data(Qt::DisplayRole, FcLog::AlarmTimeColumn).toString(), QString("2026-11-02 08:01:00"));
    EXPECT_EQ(row.Data(Qt::DisplayRole, FcLog::DeviceNameColumn).toString(), QString("Gate Camera"));
    EXPECT_EQ(row.Data(Qt::DisplayRole, FcLog::DetailColumn).toString(), QString("Matched, list A"));
    EXPECT_FALSE(row.Data(Qt::DisplayRole, FcLog::AlarmTypeColumn).toString().isEmpty());
    EXPECT_EQ(row.Data(Qt::CheckStateRole, FcLog::CheckColumn).toInt(), 0);
    EXPECT_EQ(row.Data(CorvaGUIToolkit::CameraIDRole, FcLog::DeviceIPColumn).toUInt(), 7u);
    EXPECT_EQ(row.Data(FcLog::SnapPictureRole, FcLog::PictureColumn).toString(), QString("http://ss/face/1"));
    EXPECT_EQ(row.Data(FcLog::ContrastPictureRole, FcLog::PictureColumn).toString(), QString("http://ss/face/2"));
    EXPECT_EQ(row.Data(FcLog::ThirdPictureRole, FcLog::PictureColumn), QVariant(QString()));
    EXPECT_EQ(row.Data(CorvaGUIToolkit::StorageServerGUIDRole, FcLog::PictureColumn).toString(),
              QString(kServerGUID));
    const QVariant thumbnail = row.Data(Qt::DecorationRole, FcLog::PictureColumn);
    ASSERT_EQ(thumbnail.userType(), QMetaType::QImage) << "made on the worker: an image, not a pixmap";
    EXPECT_EQ(thumbnail.value<QImage>().size(), QSize(90, 90));
    EXPECT_NEAR(thumbnail.value<QImage>().pixelColor(45, 45).red(), 200, 8) << "the served picture";
    EXPECT_EQ(row.Data(Qt::DisplayRole, FcLog::PictureColumn), QVariant(QString()));

    const CTreeViewItem& fallback = *rows[1];
    EXPECT_EQ(fallback.Data(Qt::DecorationRole, FcLog::PictureColumn).value<QImage>().size(), QSize(90, 90));
    EXPECT_FALSE(fallback.Data(Qt::DisplayRole, FcLog::PictureColumn).isValid()) << "no picture fetched";
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(false)"});
}

TEST_F(FcLogSearchThreadTest, AlarmsSharingTheSecondOfAPagesLastAreAllFound)
{
    // 2500 in one second: a next page from the following second would lose 500.
    AddFaceAlarms(Burst(2500, kStart + 5));
    EXPECT_EQ(Search().size(), 2500u);
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(false)"});
}

TEST_F(FcLogSearchThreadTest, TheLimitKeepsTheEarliestAndSaysWhetherMoreMatched)
{
    struct Case
    {
        const char* name;
        int alarms;
        std::size_t rows;
        const char* end;
    } const cases[] = {
        {"exactly the limit", 25, 25, "SignalOver(false)"},
        {"one past it", 26, 25, "SignalOver(true)"},
        {"a page's worth exactly", 10, 10, "SignalOver(false)"},
        {"none", 0, 0, "SignalSearchError"},
    };
    m_thread.SetLimits(10, 25);
    std::int32_t firstID = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FaceAlarm> alarms = Burst(c.alarms, kStart + firstID);
        AddFaceAlarms(alarms, firstID);
        auto rows = Search();
        EXPECT_EQ(rows.size(), c.rows);
        if (!rows.empty()) {
            EXPECT_EQ(rows.front()->Data(Qt::DisplayRole, FcLog::DetailColumn).toString(), QString("Burst 0"));
        }
        EXPECT_EQ(m_signals.Take(), SignalLog::Names{c.end});
        Foundry::CSingleton<CLocalDBConn>::Instance()->Execute("DELETE FROM AlarmLog", {});
        firstID += 100;
    }
}

TEST_F(FcLogSearchThreadTest, AStopEndsTheSearchBeforeTheNextRecord)
{
    AddFaceAlarms(Burst(30, kStart + 5));
    m_thread.SetLimits(10, 100);
    {
        SearchLineHook stopAtTheFirstPage("0 time search alarm log end, size: 10.", [this] { m_thread.Stop(); });
        EXPECT_TRUE(Search().empty());
    }
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalSearchError"});
    {
        SearchLineHook stopAtTheSecondPage("1 time search alarm log begin.", [this] { m_thread.Stop(); });
        EXPECT_EQ(Search().size(), 10u) << "the rows built before the stop stay";
    }
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(false)"});
}

}  // namespace fc_log_search_thread_test
}  // namespace corvane::test
