#pragma once

// The link to the separate video-wall client process, process-wide: its
// queries run one at a time, and a worker thread of the link watches the
// pipe's connection once it has been made.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "KPX/Mutex.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/ScopedRunnableMethodFactory.h"
#include "libFoundry/Singleton.h"

namespace Corvane {

class CSendMessageToVideoWall;

struct VideoWallLinkTiming
{
    unsigned int nReplyTimeoutMs = 30000;
    unsigned int nPollIntervalMs = 50;
    unsigned int nSupervisionIntervalMs = 5000;
};

class CVideoWallProcessCommMgr : public Foundry::CSingleton<CVideoWallProcessCommMgr>
{
public:
    static constexpr char kPipeName[] = "\\\\.\\pipe\\VCToVWC";

    explicit CVideoWallProcessCommMgr(const std::string& pipeName = kPipeName);
    // Ends the connection watch at once, then the sender and the thread.
    ~CVideoWallProcessCommMgr();
    CVideoWallProcessCommMgr(const CVideoWallProcessCommMgr&) = delete;
    CVideoWallProcessCommMgr& operator=(const CVideoWallProcessCommMgr&) = delete;

    // False at once when not connected; otherwise the sender's answer. Each
    // query holds the link for its whole length, waiting reply included.
    bool IsSurperAdmin(const std::string& userName, const std::string& password);
    bool IsHasSurperAdmin();
    bool RegisterSurperAdmin(const std::string& userName, const std::string& password);
    bool TransferDataToVideoWall();

    // Makes the record of the video-wall process once; no process is started.
    bool CreateVideoWallProcess();
    bool HasVideoWallProcess() const;

    // When not connected, connects the pipe on the link's thread, which then
    // watches the connection and reconnects a lost one.
    void InitSendMessagePipe();
    bool IsConnected() const { return m_bConnected; }

    void SetTiming(const VideoWallLinkTiming& timing);

private:
    void OnInitSendMessagePipe();
    // False once the manager is going away.
    bool WaitSupervisionInterval();

    KPX_Mutex m_mutex;
    std::atomic<bool> m_bConnected{false};
    std::unique_ptr<CSendMessageToVideoWall> m_pSender;

    mutable std::mutex m_stateMutex;  // the process record, the watch's interval and the stop request
    std::condition_variable m_watchWake;
    unsigned int m_nSupervisionIntervalMs = 5000;
    bool m_bStopping = false;
    bool m_bSupervising = false;
    bool m_bProcessCreated = false;

    Foundry::CMessageLoopWorkThread m_linkThread;
    Foundry::CScopedRunnableMethodFactory<CVideoWallProcessCommMgr> m_taskFactory;
};

}  // namespace Corvane
