#include "ui/LocalLog/AlarmHostLogSearchObject.h"

#include "ui/LocalLog/AlarmHostRemoteLogSearchThread.h"

namespace Corvane {

// The thread is whole before the base connects to it.
CAlarmHostLogSearchObject::CAlarmHostLogSearchObject(QObject* parent)
    : CAlarmHostLogSearchObject(parent, std::make_unique<CAlarmHostRemoteLogSearchThread>())
{
}

CAlarmHostLogSearchObject::CAlarmHostLogSearchObject(QObject* parent,
                                                     std::unique_ptr<CAlarmHostRemoteLogSearchThread> thread)
    : CWorkerLogSearchObject(parent, *thread), m_pThread(std::move(thread))
{
}

CAlarmHostLogSearchObject::~CAlarmHostLogSearchObject() = default;

bool CAlarmHostLogSearchObject::StartSearchLog(int loginID, NVX_TIME* begin, NVX_TIME* end)
{
    if (m_pThread->isRunning())
        return false;
    m_pThread->SetQueryInfo(loginID, begin, end);
    return m_pThread->StartThread();
}

}  // namespace Corvane
