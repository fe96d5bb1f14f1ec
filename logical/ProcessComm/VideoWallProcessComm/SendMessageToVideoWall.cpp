#include "logical/ProcessComm/VideoWallProcessComm/SendMessageToVideoWall.h"

#include <algorithm>
#include <chrono>

#include "KPX/Utils.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyBase.h"
#include "logical/ProcessComm/VideoWallProcessComm/ReplyMessageParser.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallError.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallMessageType.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallRequest.h"

namespace Corvane {
namespace {

constexpr char kLinkLogger[] = "DLQ";
// A request still waiting is logged every this many polls.
constexpr int kPollsPerWaitingLog = 4001;

// The answers of the last replies of each kind, shared by every sender.
std::atomic<bool> g_bSurperAdminAnswer{false};
std::atomic<bool> g_bHasSurperAdminAnswer{false};
std::atomic<bool> g_bRegisterAnswer{false};

void SetLinkError(VideoWallError error)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, static_cast<std::int32_t>(error)});
}

}  // namespace

CSendMessageToVideoWall::CSendMessageToVideoWall(const std::string& pipeName)
    : m_pipe(pipeName, Foundry::CMessagePipeLine::kClientMode, this)
{
}

// The receiving thread calls back into this object: it ends before anything here goes.
CSendMessageToVideoWall::~CSendMessageToVideoWall()
{
    m_pipe.Close();
}

bool CSendMessageToVideoWall::ConnectPipe()
{
    return m_pipe.Connect();
}

bool CSendMessageToVideoWall::IsConnect()
{
    return m_pipe.IsConnect();
}

void CSendMessageToVideoWall::ReceiveMessage(const std::string& message)
{
    const std::unique_ptr<CReplyBase> reply = CReplyMessageParser::Parse(message);
    if (!reply)
        return;
    switch (reply->GetMessageType()) {
    case kIsSurperAdminReply: g_bSurperAdminAnswer = reply->GetResult(); break;
    case kHasSurperAdminReply: g_bHasSurperAdminAnswer = reply->GetResult(); break;
    case kRegisterSurperAdminReply: g_bRegisterAnswer = reply->GetResult(); break;
    default: break;
    }
    {
        std::lock_guard<std::mutex> lock(m_replyMutex);
        m_bReplied = true;
    }
    m_replyArrived.notify_all();
}

bool CSendMessageToVideoWall::TransRequestNeedReply(const std::string& document)
{
    {
        std::lock_guard<std::mutex> lock(m_replyMutex);
        m_bReplied = false;
    }
    if (!m_pipe.TransMessage(document)) {
        SetLinkError(VideoWallError::kSendFailed);
        return false;
    }
    m_pipe.Read();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(m_nReplyTimeoutMs.load());
    const std::chrono::milliseconds poll(m_nPollIntervalMs.load());
    int polls = 0;
    std::unique_lock<std::mutex> lock(m_replyMutex);
    while (!m_bReplied) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            lock.unlock();
            FOUNDRY_LOG_ERROR(kLinkLogger, "[NoResponse] No reply within %u ms; the pipe is closed.",
                              m_nReplyTimeoutMs.load());
            // A late reply must not be taken for the answer to the next request.
            m_pipe.Close();
            SetLinkError(VideoWallError::kReplyTimedOut);
            return false;
        }
        m_replyArrived.wait_for(lock, std::min<Clock::duration>(poll, deadline - now));
        if (polls < kPollsPerWaitingLog) {
            ++polls;
        } else {
            FOUNDRY_LOG_INFO(kLinkLogger, "[NoResponse] Client TransRequestNeedReply waiting.");
            polls = 0;
        }
    }
    return true;
}

bool CSendMessageToVideoWall::Query(VideoWallQuery query, const std::string& userName, const std::string& password,
                                    const std::atomic<bool>& answer)
{
    VideoWallRequest request;
    if (!BuildVideoWallRequest(query, userName, password, request)) {
        FOUNDRY_LOG_ERROR(kLinkLogger, "A user name of %zu bytes and its password do not fit a request",
                          userName.size());
        SetLinkError(VideoWallError::kRequestTooLong);
        return false;
    }
    KPX_OutputDebug("[Dorn]---[%s].\n", request.strTrace.c_str());
    return TransRequestNeedReply(request.strDocument) && answer;
}

bool CSendMessageToVideoWall::IsSurperAdmin(const std::string& userName, const std::string& password)
{
    return Query(VideoWallQuery::kIsSurperAdmin, userName, password, g_bSurperAdminAnswer);
}

bool CSendMessageToVideoWall::IsHasSurperAdmin()
{
    return Query(VideoWallQuery::kIsHasSurperAdmin, std::string(), std::string(), g_bHasSurperAdminAnswer);
}

bool CSendMessageToVideoWall::RegisterSurperAdmin(const std::string& userName, const std::string& password)
{
    return Query(VideoWallQuery::kRegisterSurperAdmin, userName, password, g_bRegisterAnswer);
}

bool CSendMessageToVideoWall::TransferDataToVideoWall()
{
    return true;
}

}  // namespace Corvane
