#include "logical/ProcessComm/VideoWallProcessComm/VideoWallProcessCommMgr.h"

#include <chrono>

#include "logical/ProcessComm/VideoWallProcessComm/SendMessageToVideoWall.h"

namespace Corvane {

CVideoWallProcessCommMgr::CVideoWallProcessCommMgr(const std::string& pipeName)
    : m_pSender(std::make_unique<CSendMessageToVideoWall>(pipeName)), m_linkThread("VideoWallLink"), m_taskFactory(this)
{
    m_linkThread.Start();
}

// The watch uses the sender, so it ends first: it would otherwise sleep on
// and touch a sender already gone. Revoking waits for the running watch,
// which the stop request wakes, and makes queued ones do nothing.
CVideoWallProcessCommMgr::~CVideoWallProcessCommMgr()
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_bStopping = true;
    }
    m_watchWake.notify_all();
    m_taskFactory.RevokeAll();
    m_linkThread.Stop();
    m_pSender.reset();
}

bool CVideoWallProcessCommMgr::IsSurperAdmin(const std::string& userName, const std::string& password)
{
    KPX_Guard guard(m_mutex);
    return m_bConnected && m_pSender->IsSurperAdmin(userName, password);
}

bool CVideoWallProcessCommMgr::IsHasSurperAdmin()
{
    KPX_Guard guard(m_mutex);
    return m_bConnected && m_pSender->IsHasSurperAdmin();
}

bool CVideoWallProcessCommMgr::RegisterSurperAdmin(const std::string& userName, const std::string& password)
{
    KPX_Guard guard(m_mutex);
    return m_bConnected && m_pSender->RegisterSurperAdmin(userName, password);
}

bool CVideoWallProcessCommMgr::TransferDataToVideoWall()
{
    KPX_Guard guard(m_mutex);
    return m_bConnected && m_pSender->TransferDataToVideoWall();
}

bool CVideoWallProcessCommMgr::CreateVideoWallProcess()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_bProcessCreated = true;
    return true;
}

bool CVideoWallProcessCommMgr::HasVideoWallProcess() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_bProcessCreated;
}

void CVideoWallProcessCommMgr::SetTiming(const VideoWallLinkTiming& timing)
{
    m_pSender->SetReplyTimeout(timing.nReplyTimeoutMs);
    m_pSender->SetPollInterval(timing.nPollIntervalMs);
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_nSupervisionIntervalMs = timing.nSupervisionIntervalMs;
    }
    m_watchWake.notify_all();
}

void CVideoWallProcessCommMgr::InitSendMessagePipe()
{
    if (m_bConnected)
        return;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // One watch is enough; it reconnects by itself.
        if (m_bSupervising || m_bStopping)
            return;
        m_bSupervising = true;
    }
    m_linkThread.PostTask(m_taskFactory.NewRunnableMethod(&CVideoWallProcessCommMgr::OnInitSendMessagePipe));
}

// A new interval counts at once, from the start of the wait.
bool CVideoWallProcessCommMgr::WaitSupervisionInterval()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::unique_lock<std::mutex> lock(m_stateMutex);
    while (!m_bStopping) {
        const Clock::time_point end = start + std::chrono::milliseconds(m_nSupervisionIntervalMs);
        if (Clock::now() >= end)
            return true;
        m_watchWake.wait_until(lock, end);
    }
    return false;
}

void CVideoWallProcessCommMgr::OnInitSendMessagePipe()
{
    if (m_pSender->ConnectPipe()) {
        m_bConnected = true;
        while (WaitSupervisionInterval()) {
            if (m_pSender->IsConnect())
                continue;
            m_bConnected = false;
            m_bConnected = m_pSender->ConnectPipe();
        }
    }
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_bSupervising = false;
}

}  // namespace Corvane
