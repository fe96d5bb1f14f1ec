#include <vector>

#include <QSemaphore>
#include <QSignalSpy>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "LocalLog/ClientLog/ClientLogDatabaseTest.h"
#include "ui/LocalLog/ClientLogSearchObject.h"

namespace corvane::test {
namespace client_log_search_object_test {

using CorvaGUIToolkit::CTreeViewItem;

const std::int64_t kStart = 1709290800;  // 2024-03-01

class ClientLogSearchObjectTest : public ClientLogDatabaseTest
{
protected:
    Corvane::CClientLogSearchObject m_object{nullptr};
    QSignalSpy m_over{&m_object, &Corvane::CLogSearchObject::SignalOver};
    QSignalSpy m_error{&m_object, &Corvane::CLogSearchObject::SignalSearchError};
    std::vector<unsigned> m_users{1};
    long m_begin = kStart;
    long m_end = kStart + 3600;
};

TEST_F(ClientLogSearchObjectTest, RelaysTheEndToThisThreadAndHandsTheRowsOverOnce)
{
    AddAlarmLogs(30, kStart, 4);
    ASSERT_TRUE(m_object.StartSearchLog(m_begin, m_end, m_users));
    ASSERT_TRUE(m_over.wait(30000));
    EXPECT_FALSE(m_over.first().first().toBool());
    EXPECT_TRUE(m_error.isEmpty());

    QList<CTreeViewItem*> first;
    m_object.GetLogSearchData(first);
    QList<CTreeViewItem*> second;
    m_object.GetLogSearchData(second);
    EXPECT_EQ(first.size(), 30);
    EXPECT_TRUE(second.isEmpty());
    qDeleteAll(first);
}

TEST_F(ClientLogSearchObjectTest, ASearchFindingNothingEndsWithTheSearchError)
{
    AddAlarmLogs(30, kStart, 4, 2);
    ASSERT_TRUE(m_object.StartSearchLog(m_begin, m_end, m_users));
    ASSERT_TRUE(m_error.wait(30000));
    EXPECT_TRUE(m_over.isEmpty());
}

TEST_F(ClientLogSearchObjectTest, AStartWhileSearchingIsRefused)
{
    AddAlarmLogs(3, kStart, 1);
    QSemaphore reached;
    QSemaphore go;
    SearchLineHook hold("first time search alarm log begin.", [&] {
        reached.release();
        go.acquire();
    });
    ASSERT_TRUE(m_object.StartSearchLog(m_begin, m_end, m_users));
    ASSERT_TRUE(reached.tryAcquire(1, 30000));
    EXPECT_FALSE(m_object.StartSearchLog(m_begin, m_end, m_users));
    go.release();
    ASSERT_TRUE(m_over.wait(30000));
    QList<CTreeViewItem*> rows;
    m_object.GetLogSearchData(rows);
    EXPECT_EQ(rows.size(), 3);
    qDeleteAll(rows);
}

}  // namespace client_log_search_object_test
}  // namespace corvane::test
