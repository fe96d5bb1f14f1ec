// The run every time-stepped device-log worker makes: the query's login and
// range, refused without them, then the sources searched one after the other.

#include "ui/LocalLog/TimeSteppedLogWorker.h"

#include <QMutexLocker>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "ui/LocalLog/TimeSteppedLogSearch.h"

namespace Corvane {

CTimeSteppedLogWorker::CTimeSteppedLogWorker(const char* kind, QObject* parent)
    : CLogSearchWorker(parent), m_kind(kind)
{
}

CTimeSteppedLogWorker::~CTimeSteppedLogWorker() = default;

void CTimeSteppedLogWorker::SetPollInterval(int milliseconds)
{
    m_nPollIntervalMs = milliseconds;
}

void CTimeSteppedLogWorker::SetRange(int loginHandle, const NVX_TIME* begin, const NVX_TIME* end)
{
    m_nLoginHandle = loginHandle;
    m_bTimesSet = begin && end;
    m_struBegin = begin ? *begin : NVX_TIME{};
    m_struEnd = end ? *end : NVX_TIME{};
}

void CTimeSteppedLogWorker::run()
{
    QMutexLocker lock(&m_queryMutex);
    const int loginHandle = m_nLoginHandle;
    const bool timesSet = m_bTimesSet;
    const NVX_TIME begin = m_struBegin;
    const NVX_TIME end = m_struEnd;
    if (loginHandle < 0 || !timesSet) {
        lock.unlock();
        return RefuseLogSearch(*this, m_kind, loginHandle);
    }
    const Sources sources = MakeSources(loginHandle);
    lock.unlock();

    BeginLogSearch(m_kind, loginHandle, begin, end);
    LogSearchRun run;
    run.stopped = [this] { return IsStopped(); };
    run.append = [this](CorvaGUIToolkit::CTreeViewItem* row) { AppendRow(row); };
    run.pollIntervalMs = m_nPollIntervalMs;
    for (const std::unique_ptr<ILogRecordSource>& source : sources)
        RunTimeSteppedSearch(*source, begin, end, run);
    EndLogSearch(*this, m_kind, loginHandle, run);
}

}  // namespace Corvane
