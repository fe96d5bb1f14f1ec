#include "ui/LocalLog/StornixLogSearchThread.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QSignalSpy>

#include "DeviceLogSearchFixture.h"
#include "Dataloom/InformationMgr.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "CorvaGUIToolkit/PathComboBox.h"
#include "ui/LocalLog/LoadStornixLogFile.h"
#include "ui/LocalLog/StornixLogModel.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include <QFile>
#include <QHeaderView>
#include "ui/LocalLog/StornixLogWidget.h"

namespace corvane::test {
namespace stornix_log_search_thread_test {

// The pages a consumer on the GUI thread took, asking for each next one.
struct PageTaker
{
    explicit PageTaker(CStornixLogSearchThread& thread)
    {
        QObject::connect(&thread, &CStornixLogSearchThread::SignalSetLogInfoToView, &context,
                         [this, &thread](QList<CTreeViewItem*> rows, int position, int total) {
                             pages.push_back({int(rows.size()), position, total});
                             qDeleteAll(rows);
                             thread.StartNow();
                         });
        QObject::connect(&thread, &CStornixLogSearchThread::SignalOver, &context, [this] { over = true; });
    }
    // Until the run has said it is over; the run waits on the taker.
    void WaitForOver(CStornixLogSearchThread& thread)
    {
        QSignalSpy ended(&thread, &CStornixLogSearchThread::SignalOver);
        if (!over)
            ended.wait(20000);
        QCoreApplication::processEvents();
    }

    struct Page
    {
        int rows, position, total;
        bool operator==(const Page& other) const
        {
            return rows == other.rows && position == other.position && total == other.total;
        }
    };
    QObject context;
    std::vector<Page> pages;
    bool over = false;
};

class StornixLogSearchThreadTest : public DeviceLogSearchFixture
{
protected:
    NVX_TIME m_begin = Time(15, 0, 0, 0);
    NVX_TIME m_end = Time(15, 23, 59, 59);
};

TEST_F(StornixLogSearchThreadTest, RowsComeInPagesOfAtMost5000EachWaitingForTheConsumer)
{
    Site()->Logs().SetLog(kGUID, simsite::MakeDeviceLog({12000, Seconds(15, 0, 0, 0), 86400, 7, false}));
    CStornixLogSearchThread thread;
    thread.SetPollInterval(0);
    PageTaker taker(thread);
    thread.SetQueryInfo(kLoginID, &m_begin, &m_end);
    ASSERT_TRUE(thread.StartThread());
    taker.WaitForOver(thread);
    ASSERT_TRUE(taker.over);
    using Page = PageTaker::Page;
    EXPECT_EQ(taker.pages, (std::vector<Page>{{5000, 5000, 5000}, {5000, 10000, 10000}, {2000, 12000, 12000}}));
}

TEST_F(StornixLogSearchThreadTest, AStopWakesARunThatWaitsAfterAPageAndANegativeLoginEndsAtOnce)
{
    Site()->Logs().SetLog(kGUID, simsite::MakeDeviceLog({6000, Seconds(15, 0, 0, 0), 86400, 7, false}));
    {
        CStornixLogSearchThread thread;
        thread.SetPollInterval(0);
        std::atomic<int> pages{0};
        QObject::connect(&thread, &CStornixLogSearchThread::SignalSetLogInfoToView, &thread,
                         [&pages](QList<CTreeViewItem*> rows, int, int) {
                             ++pages;
                             qDeleteAll(rows);
                         }, Qt::DirectConnection);
        thread.SetQueryInfo(kLoginID, &m_begin, &m_end);
        ASSERT_TRUE(thread.StartThread());
        while (pages == 0)
            QThread::yieldCurrentThread();
        EXPECT_TRUE(thread.isRunning()) << "waiting for the consumer";
        // The destructor stops it and waits.
    }
    CStornixLogSearchThread refused;
    PageTaker taker(refused);
    refused.SetQueryInfo(-1, &m_begin, &m_end);
    ASSERT_TRUE(refused.StartThread());
    taker.WaitForOver(refused);
    EXPECT_TRUE(taker.over);
    EXPECT_TRUE(taker.pages.empty());
    EXPECT_TRUE(Site()->GetCalls("NVX_FindDVRLog_V30").size() <= 2u);
}

TEST_F(StornixLogSearchThreadTest, ThePageSearchesUnderThirtyDaysAndRefusesThirty)
{
    CStornixLogWidget page(nullptr);
    EXPECT_FALSE(page.findChild<QWidget*>("pSearchWidget")->isEnabled()) << "nobody logged in holds no right";
    // As for a logged-in account, which holds right 203.
    page.findChild<QWidget*>("pSearchWidget")->setEnabled(true);
    page.findChild<QWidget*>("pLogWidget")->setEnabled(true);
    page.SetLoginHandle(kLoginID);
    page.Init();
    page.GetSearchThread().SetPollInterval(0);
    auto* start = page.findChild<QDateTimeEdit*>("pStartTime");
    auto* stop = page.findChild<QDateTimeEdit*>("pEndTime");
    const QDateTime from(QDate(2019, 1, 1), QTime(0, 0));
    start->setDateTime(from);
    stop->setDateTime(QDateTime(QDate(2019, 1, 31), QTime(0, 0)));
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "OnSearchLog"));
    EXPECT_TRUE(ShownNotices().contains("Only support the log query within one month period."));
    EXPECT_TRUE(Site()->GetCalls("NVX_FindDVRLog_V30").empty());
    Dataloom::CInformationMgr().CloseAllNotices();

    std::vector<simsite::DeviceLogEntry> log;
    for (int i = 0; i < 40; ++i) {
        simsite::DeviceLogEntry entry = Entry(simsite::DeviceSeconds(2019, 1, 2, 8, i, 0), "Recorder entry " + std::to_string(i));
        entry.remoteOperator = "admin";
        entry.ipv4 = "192.0.2.7";
        log.push_back(entry);
    }
    Site()->Logs().SetLog(kGUID, log);
    stop->setDateTime(QDateTime(QDate(2019, 1, 30), QTime(23, 59, 59)));
    page.show();
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "OnSearchLog"));
    EXPECT_TRUE(ShownNotices().isEmpty()) << ShownNotices().join("|").toStdString();
    EXPECT_FALSE(Site()->GetCalls("NVX_FindDVRLog_V30").empty()) << "29 days 23:59:59 is searched";
    EXPECT_EQ(page.findChild<Corvane::CMutiPageWidgetEx*>("pMutiPageWidget")->GetTreeView()->GetBackupModel()->rowCount(),
              40);
    Screenshot("recorder-edition-log-page", &page);
}

TEST_F(StornixLogSearchThreadTest, TheViewerListsEachFileInTimeOrderAndARowWithoutFilesOpensNothing)
{
    const QString path = QString::fromStdString(::testing::TempDir()) + "stornix.xml";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\"?><LogTypes><RemoteLog><Logs>"
               "<Log><OperationTime>2019-01-02 09:00:00</OperationTime><MajorType>Operation</MajorType>"
               "<Description>later</Description></Log>"
               "<Log><OperationTime>2019-01-02 08:00:00</OperationTime><MajorType>Operation</MajorType>"
               "<Description>earlier</Description></Log></Logs></RemoteLog></LogTypes>");
    file.close();
    LoadStornixLogFile viewer(nullptr);
    viewer.show();
    viewer.findChild<CorvaGUIToolkit::CPathComboBox*>("pCBox")->addItem(path);
    auto* table = viewer.findChild<Corvane::CMutiPageWidgetEx*>("pMutiPageWidget");
    const QAbstractItemModel* rows = table->GetTreeView()->GetBackupModel();
    ASSERT_EQ(rows->rowCount(), 2) << "the table has its model";
    EXPECT_EQ(rows->columnCount(), CStornixLogModel::kColumns);
    QStringList descriptions{rows->index(0, 7).data().toString(), rows->index(1, 7).data().toString()};
    descriptions.sort();
    EXPECT_EQ(descriptions, (QStringList{"earlier", "later"}));
    EXPECT_EQ(table->GetTreeView()->header()->sortIndicatorSection(), 0) << "sorted by time";
    emit table->SignalClicked(rows->index(0, 8), CorvaGUIToolkit::CItemDataRole(436));
    EXPECT_TRUE(ShownNotices().isEmpty()) << "a row naming no file opens nothing";
    Screenshot("recorder-edition-log-viewer", &viewer);
}

}  // namespace stornix_log_search_thread_test
}  // namespace corvane::test
