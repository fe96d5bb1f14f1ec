#include "ui/LocalLog/LogSearchObject.h"

#include "ui/LocalLog/LogSearchWorker.h"

#include <QCoreApplication>
#include <QEvent>

namespace Corvane {

CLogSearchObject::CLogSearchObject(QObject* parent) : QObject(parent) {}

CWorkerLogSearchObject::CWorkerLogSearchObject(QObject* parent, CLogSearchWorker& worker)
    : CLogSearchObject(parent), m_worker(worker)
{
    connect(&m_worker, &CLogSearchWorker::SignalSearchError, this, &CLogSearchObject::SignalSearchError);
    connect(&m_worker, &CLogSearchWorker::SignalOver, this, &CLogSearchObject::SignalOver);
}

void CWorkerLogSearchObject::StopSearchLog()
{
    m_worker.Stop();
    m_worker.wait();
    // The end of the stopped run may wait in this thread's queue.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_worker.DiscardRows();
}

void CWorkerLogSearchObject::GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items)
{
    m_worker.GetLogSearchData(items);
}

void CWorkerLogSearchObject::GetLogSearchData(QList<CorvaGUIToolkit::CTreeViewItem*>& items, CTextKeyRuns& runs)
{
    m_worker.GetLogSearchData(items, runs);
}

}  // namespace Corvane
