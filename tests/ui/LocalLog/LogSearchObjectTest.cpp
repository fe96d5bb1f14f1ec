#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "ui/LocalLog/LogSearchObject.h"
#include "ui/LocalLog/LogSearchWorker.h"
#include "support/SignalWait.h"

namespace corvane::test {
namespace log_search_object_test {

using CorvaGUIToolkit::CTreeViewItem;

// Builds `rows` rows, then waits for the test's go before ending, so a test
// can stop it at a known point. Counts the rows it destroyed.
class CScriptedWorker : public Corvane::CLogSearchWorker
{
public:
    explicit CScriptedWorker(int rows) : m_nRows(rows) {}
    ~CScriptedWorker() override { StopAndWait(); }

    QSemaphore built;
    QSemaphore go;

protected:
    void run() override
    {
        for (int i = 0; i < m_nRows && !IsStopped(); ++i)
            AppendRow(new CTreeViewItem(QString::number(i)));
        built.release();
        go.acquire();
        if (HeldRowCount() == 0)
            emit SignalSearchError();
        else
            emit SignalOver(false);
    }

private:
    int m_nRows;
};

class CScriptedObject : public Corvane::CWorkerLogSearchObject
{
public:
    explicit CScriptedObject(int rows) : CScriptedObject(std::make_unique<CScriptedWorker>(rows)) {}
    CScriptedWorker& Worker() { return *m_pWorker; }

private:
    explicit CScriptedObject(std::unique_ptr<CScriptedWorker> worker)
        : CWorkerLogSearchObject(nullptr, *worker), m_pWorker(std::move(worker))
    {
    }

    std::unique_ptr<CScriptedWorker> m_pWorker;
};

TEST(LogSearchObjectTest, HandsEachRowOverOnce)
{
    CScriptedObject object(3);
    QSignalSpy over(&object, &Corvane::CLogSearchObject::SignalOver);
    ASSERT_TRUE(object.Worker().StartThread());
    object.Worker().built.acquire();
    EXPECT_FALSE(object.Worker().StartThread()) << "a second start while running";
    object.Worker().go.release();
    WaitForSignal(over);

    QList<CTreeViewItem*> first;
    object.GetLogSearchData(first);
    QList<CTreeViewItem*> second;
    object.GetLogSearchData(second);
    EXPECT_EQ(first.size(), 3);
    EXPECT_TRUE(second.isEmpty());
    qDeleteAll(first);
}

TEST(LogSearchObjectTest, StoppedSearchAddsNothingWhenItsEndArrivesLate)
{
    CScriptedObject object(5);
    QSignalSpy over(&object, &Corvane::CLogSearchObject::SignalOver);
    QSignalSpy error(&object, &Corvane::CLogSearchObject::SignalSearchError);
    ASSERT_TRUE(object.Worker().StartThread());
    object.Worker().built.acquire();
    object.Worker().go.release();
    // The run emits its end into this thread's queue, then the page stops it.
    object.Worker().wait();
    object.StopSearchLog();

    QCoreApplication::processEvents();
    QList<CTreeViewItem*> rows;
    object.GetLogSearchData(rows);
    EXPECT_TRUE(over.isEmpty());
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(rows.isEmpty());
}

TEST(LogSearchObjectTest, NextSearchStartsWithoutTheRowsNobodyTook)
{
    CScriptedObject object(2);
    QSignalSpy over(&object, &Corvane::CLogSearchObject::SignalOver);
    for (int search = 0; search < 2; ++search) {
        ASSERT_TRUE(object.Worker().StartThread());
        object.Worker().go.release();
        object.Worker().built.acquire();
        WaitForSignal(over);
        // The end is told just before the run returns.
        object.Worker().wait();
    }
    QList<CTreeViewItem*> rows;
    object.GetLogSearchData(rows);
    EXPECT_EQ(rows.size(), 2) << "only the last search's rows";
    qDeleteAll(rows);
}

}  // namespace log_search_object_test
}  // namespace corvane::test
