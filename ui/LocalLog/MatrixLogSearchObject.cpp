#include "ui/LocalLog/MatrixLogSearchObject.h"

#include "ui/LocalLog/MatrixLogSearchThread.h"

namespace Corvane {

// The thread is whole before the base connects to it.
CMatrixLogSearchObject::CMatrixLogSearchObject(QObject* parent)
    : CMatrixLogSearchObject(parent, std::make_unique<CMatrixLogSearchThread>())
{
}

CMatrixLogSearchObject::CMatrixLogSearchObject(QObject* parent, std::unique_ptr<CMatrixLogSearchThread> thread)
    : CWorkerLogSearchObject(parent, *thread), m_pThread(std::move(thread))
{
}

CMatrixLogSearchObject::~CMatrixLogSearchObject() = default;

bool CMatrixLogSearchObject::StartSearchLog(int loginID, tagVEDIOPLATLOG* query, NVX_TIME* begin, NVX_TIME* end)
{
    if (m_pThread->isRunning())
        return false;
    m_pThread->SetQueryInfo(loginID, query, begin, end);
    return m_pThread->StartThread();
}

}  // namespace Corvane
