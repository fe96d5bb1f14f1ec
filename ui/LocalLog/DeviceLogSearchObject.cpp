#include "ui/LocalLog/DeviceLogSearchObject.h"

#include "ui/LocalLog/RemoteLogSearchThread.h"

namespace Corvane {

// The thread is whole before the base connects to it.
CDeviceLogSearchObject::CDeviceLogSearchObject(QObject* parent)
    : CDeviceLogSearchObject(parent, std::make_unique<CRemoteLogSearchThread>())
{
}

CDeviceLogSearchObject::CDeviceLogSearchObject(QObject* parent, std::unique_ptr<CRemoteLogSearchThread> thread)
    : CWorkerLogSearchObject(parent, *thread), m_pThread(std::move(thread))
{
}

CDeviceLogSearchObject::~CDeviceLogSearchObject() = default;

bool CDeviceLogSearchObject::StartSearchLog(int loginID, QTextCodec* codec, NVX_TIME* begin, NVX_TIME* end)
{
    if (m_pThread->isRunning())
        return false;
    m_pThread->SetQueryInfo(loginID, codec, begin, end);
    return m_pThread->StartThread();
}

void CDeviceLogSearchObject::SetStartDChanNo(unsigned int channel)
{
    m_pThread->SetStartDChanNo(channel);
}

}  // namespace Corvane
