#include "support/VideoWallPeer.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace corvane::test {
namespace {

std::string EventOf(const std::string& document)
{
    const std::string open = "<event>";
    const std::size_t start = document.find(open);
    const std::size_t end = document.find("</event>");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return std::string();
    return document.substr(start + open.size(), end - start - open.size());
}

}  // namespace

VideoWallPeer::VideoWallPeer(const std::string& pipeName)
    : m_pipe(pipeName, Foundry::CMessagePipeLine::kServerMode, this)
{
}

VideoWallPeer::~VideoWallPeer()
{
    m_pipe.Close();
}

bool VideoWallPeer::Listen()
{
    return m_pipe.Listen();
}

bool VideoWallPeer::Accept()
{
    return m_pipe.Connect() && m_pipe.Read();
}

void VideoWallPeer::Close()
{
    m_pipe.Close();
}

void VideoWallPeer::SetReplies(const std::string& requestEvent, std::vector<std::string> replies)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies[requestEvent] = std::move(replies);
}

std::vector<std::string> VideoWallPeer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void VideoWallPeer::ReceiveMessage(const std::string& message)
{
    std::vector<std::string> replies;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(message);
        replies = m_replies[EventOf(message)];
    }
    for (const std::string& reply : replies)
        m_pipe.TransMessage(reply);
}

std::string VideoWallPeer::Reply(const std::string& event, const std::string& result, int module, int code)
{
    return "<reply><event>" + event + "</event><result_value>" + result + "</result_value><error_module>" +
           std::to_string(module) + "</error_module><error_code>" + std::to_string(code) + "</error_code></reply>";
}

PrivateRuntimeDir::PrivateRuntimeDir()
{
    const char* previous = std::getenv("XDG_RUNTIME_DIR");
    m_hadPrevious = previous != nullptr;
    m_previous = previous ? QByteArray(previous) : QByteArray();
    setenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit().constData(), 1);
}

PrivateRuntimeDir::~PrivateRuntimeDir()
{
    if (m_hadPrevious)
        setenv("XDG_RUNTIME_DIR", m_previous.constData(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

bool EventuallyTrue(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace corvane::test
