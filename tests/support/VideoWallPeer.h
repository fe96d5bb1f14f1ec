#pragma once

// The video-wall client's end of the message pipe, for the tests: it takes
// the client's connection, records each request and answers it with the
// replies scripted for the request's event.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <QByteArray>
#include <QTemporaryDir>

#include "libFoundry/MessagePipeLine.h"

namespace corvane::test {

class VideoWallPeer : public Foundry::CMessagePipeLine::CListener
{
public:
    explicit VideoWallPeer(const std::string& pipeName);
    ~VideoWallPeer() override;

    // Creates the pipe, so that the client can connect before Accept.
    bool Listen();
    // Takes the next connection (closing the one held) and starts answering.
    bool Accept();
    // Ends the connection, as a video-wall client that quits.
    void Close();
    bool IsConnect() { return m_pipe.IsConnect(); }

    // The documents sent, in order, for each request with this event; none
    // scripted: the request is not answered.
    void SetReplies(const std::string& requestEvent, std::vector<std::string> replies);
    std::vector<std::string> Requests() const;

    void ReceiveMessage(const std::string& message) override;

    // A reply document: event, result_value, error_module, error_code.
    static std::string Reply(const std::string& event, const std::string& result, int module = 0, int code = 0);

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::vector<std::string>> m_replies;
    std::vector<std::string> m_requests;
    Foundry::CMessagePipeLine m_pipe;
};

// Points XDG_RUNTIME_DIR at a private folder of its own while it exists, so
// that the pipes of a test meet no other test's.
class PrivateRuntimeDir
{
public:
    PrivateRuntimeDir();
    ~PrivateRuntimeDir();
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// Waits until the condition holds, at most about ten seconds; the work it
// waits for runs on other threads.
bool EventuallyTrue(const std::function<bool()>& condition);

}  // namespace corvane::test
