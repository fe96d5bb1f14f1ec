#include "ui/LocalLog/LogSearchWorker.h"

#include "CorvaGUIToolkit/TreeViewItem.h"

#include <QMutexLocker>

namespace Corvane {

CLogSearchWorker::CLogSearchWorker() = default;

CLogSearchWorker::~CLogSearchWorker()
{
    StopAndWait();
    DiscardRows();
}

bool CLogSearchWorker::StartThread()
{
    if (isRunning())
        return false;
    DiscardRows();
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = false;
    }
    // A short search may be over already; it was started all the same and
    // its end signal is on its way.
    start(QThread::InheritPriority);
    return true;
}

void CLogSearchWorker::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
}

void CLogSearchWorker::GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items)
{
    QMutexLocker lock(&m_mutex);
    items = m_lstRows;
    m_lstRows.clear();
}

void CLogSearchWorker::DiscardRows()
{
    QList<CorvaGUIToolkit::CTreeViewItem*> rows;
    GetLogSearchData(rows);
    qDeleteAll(rows);
}

bool CLogSearchWorker::IsStopped() const
{
    QMutexLocker lock(&m_mutex);
    return m_bStop;
}

void CLogSearchWorker::AppendRow(CorvaGUIToolkit::CTreeViewItem* item)
{
    QMutexLocker lock(&m_mutex);
    m_lstRows.append(item);
}

int CLogSearchWorker::HeldRowCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_lstRows.size();
}

void CLogSearchWorker::StopAndWait()
{
    Stop();
    wait();
}

}  // namespace Corvane
