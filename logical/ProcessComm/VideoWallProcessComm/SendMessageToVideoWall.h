#pragma once

// Writes the requests of the client to the video-wall client's pipe and
// waits for their replies. One request waits at a time (the caller
// serialises); the answers of the replies are shared by all senders.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "libFoundry/MessagePipeLine.h"

namespace Corvane {

enum class VideoWallQuery;

class CSendMessageToVideoWall : public Foundry::CMessagePipeLine::CListener
{
public:
    static constexpr unsigned int kDefaultReplyTimeoutMs = 30000;
    static constexpr unsigned int kDefaultPollIntervalMs = 50;

    explicit CSendMessageToVideoWall(const std::string& pipeName);
    ~CSendMessageToVideoWall() override;

    // From the pipe's receiving thread.
    void ReceiveMessage(const std::string& message) override;
    void PipeDisconnected() override {}

    bool ConnectPipe();
    bool IsConnect();

    // Sends the document and waits for a reply of any kind; false with the
    // last error (0, 6) when it cannot be sent and (0, 530) when no reply
    // comes within the reply time-out.
    bool TransRequestNeedReply(const std::string& document);

    // True only when the reply came and says yes. A user name and password
    // too long for a request give false with the last error (0, 3).
    bool IsSurperAdmin(const std::string& userName, const std::string& password);
    bool IsHasSurperAdmin();
    bool RegisterSurperAdmin(const std::string& userName, const std::string& password);
    // Nothing is handed over yet: true, and nothing is sent.
    bool TransferDataToVideoWall();

    void SetReplyTimeout(unsigned int milliseconds) { m_nReplyTimeoutMs = milliseconds; }
    void SetPollInterval(unsigned int milliseconds) { m_nPollIntervalMs = milliseconds; }

private:
    bool Query(VideoWallQuery query, const std::string& userName, const std::string& password,
               const std::atomic<bool>& answer);

    std::atomic<unsigned int> m_nReplyTimeoutMs{kDefaultReplyTimeoutMs};
    std::atomic<unsigned int> m_nPollIntervalMs{kDefaultPollIntervalMs};
    std::mutex m_replyMutex;
    std::condition_variable m_replyArrived;
    bool m_bReplied = false;
    Foundry::CMessagePipeLine m_pipe;
};

}  // namespace Corvane
