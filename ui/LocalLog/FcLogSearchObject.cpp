#include "ui/LocalLog/FcLogSearchObject.h"

#include "ui/LocalLog/ClientLog/FcLogSearchThread.h"

namespace Corvane {

CFcLogSearchObject::CFcLogSearchObject(QObject* parent)
    : CFcLogSearchObject(parent, std::make_unique<CFcLogSearchThread>())
{
}

CFcLogSearchObject::CFcLogSearchObject(QObject* parent, std::unique_ptr<CFcLogSearchThread> thread)
    : CWorkerLogSearchObject(parent, *thread), m_pThread(std::move(thread))
{
}

CFcLogSearchObject::~CFcLogSearchObject() = default;

bool CFcLogSearchObject::StartSearchLog(const long& begin, const long& end, std::vector<unsigned int>& users,
                                        corvane::Alarm::AlarmType type, const std::string& deviceGUID,
                                        std::string deviceName, std::string detail)
{
    if (m_pThread->isRunning())
        return false;
    m_pThread->SetLogInfo(begin, end, users, type, deviceGUID, std::move(deviceName), std::move(detail));
    return m_pThread->StartThread();
}

void CFcLogSearchObject::SetLimits(unsigned pageSize, unsigned maxRows)
{
    m_pThread->SetLimits(pageSize, maxRows);
}

}  // namespace Corvane
