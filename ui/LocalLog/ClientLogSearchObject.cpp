#include "ui/LocalLog/ClientLogSearchObject.h"

#include "ui/LocalLog/ClientLog/LogSearchThread.h"

namespace Corvane {

CClientLogSearchObject::CClientLogSearchObject(QObject* parent)
    : CClientLogSearchObject(parent, std::make_unique<CLogSearchThread>())
{
}

CClientLogSearchObject::CClientLogSearchObject(QObject* parent, std::unique_ptr<CLogSearchThread> thread)
    : CWorkerLogSearchObject(parent, *thread), m_pThread(std::move(thread))
{
}

CClientLogSearchObject::~CClientLogSearchObject() = default;

bool CClientLogSearchObject::StartSearchLog(const long& begin, const long& end, std::vector<unsigned int>& users)
{
    if (m_pThread->isRunning())
        return false;
    m_pThread->SetLogInfo(begin, end, users);
    // StartThread also answers false when a short search has already ended,
    // which has started all the same and sends its end signal.
    m_pThread->StartThread();
    return true;
}

}  // namespace Corvane
