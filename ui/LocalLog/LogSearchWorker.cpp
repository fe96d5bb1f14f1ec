#include "ui/LocalLog/LogSearchWorker.h"

#include <utility>

#include "CorvaGUIToolkit/TreeViewItem.h"

namespace Corvane {

CLogSearchWorker::CLogSearchWorker(QObject* parent) : QThread(parent) {}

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
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = false;
    }
    // A short search may be over already; it was started all the same and
    // its end signal is on its way.
    start(QThread::InheritPriority);
    return true;
}

void CLogSearchWorker::Stop()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
}

void CLogSearchWorker::GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items)
{
    CTextKeyRuns runs;
    GetLogSearchData(items, runs);
}

void CLogSearchWorker::GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items, CTextKeyRuns& runs)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    items = m_lstRows;
    m_lstRows.clear();
    runs = std::move(m_runs);
    m_runs.Clear();
}

void CLogSearchWorker::DiscardRows()
{
    QList<CorvaGUIToolkit::CTreeViewItem*> rows;
    GetLogSearchData(rows);
    qDeleteAll(rows);
}

void CLogSearchWorker::EndSearch(bool found, bool bOutofMax)
{
    if (found)
        emit SignalOver(bOutofMax);
    else
        emit SignalSearchError();
}

bool CLogSearchWorker::IsStopped() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bStop;
}

void CLogSearchWorker::AppendRow(CorvaGUIToolkit::CTreeViewItem* item)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_lstRows.append(item);
    m_runs.Add(item);
}

int CLogSearchWorker::HeldRowCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_lstRows.size();
}

void CLogSearchWorker::StopAndWait()
{
    Stop();
    wait();
}

}  // namespace Corvane
