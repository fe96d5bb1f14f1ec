#pragma once

// A local message pipe between two processes of one user: an AF_UNIX stream
// socket in the user's private runtime folder, carrying whole text messages,
// each framed by a four-byte big-endian length.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace Foundry {

class CMessagePipeLine
{
public:
    class CListener
    {
    public:
        virtual ~CListener() = default;
        // One whole message, on the pipe's receiving thread.
        virtual void ReceiveMessage(const std::string& message) = 0;
        // The receiving has ended: the peer has gone, sent what cannot be read
        // or the pipe was closed. On the receiving thread.
        virtual void PipeDisconnected() {}
    };

    enum Mode
    {
        kClientMode = 0,  // connects to the peer's pipe
        kServerMode = 1,  // creates the pipe and takes one peer at a time
    };

    // A frame announcing more is refused: the connection is dropped unread.
    static constexpr std::size_t kMaxMessageSize = 64 * 1024;
    static constexpr unsigned int kDefaultAcceptTimeoutMs = 5000;

    // The name is a pipe name such as "\\.\pipe\Name"; its last part names
    // the socket. The listener must outlive the pipe.
    CMessagePipeLine(const std::string& name, int mode, CListener* listener);
    ~CMessagePipeLine();
    CMessagePipeLine(const CMessagePipeLine&) = delete;
    CMessagePipeLine& operator=(const CMessagePipeLine&) = delete;

    // Client: connects to the socket. Server: creates it (Listen) and takes
    // the next peer, waiting at most the accept time-out. A connection held
    // already is closed first. Not to be called from the listener.
    bool Connect();
    // Server only: creates the socket so that peers can connect before Connect.
    bool Listen();
    // False once the peer has gone, the pipe was closed or never connected.
    bool IsConnect();
    // Sends one message; false when not connected, the message is longer
    // than kMaxMessageSize or the write fails.
    bool TransMessage(const std::string& message);
    // Starts handing received messages to the listener on the pipe's own
    // thread, when it does not already; false when not connected.
    bool Read();
    // Ends the connection and the receiving; a server also removes its socket.
    void Close();

    void SetAcceptTimeout(unsigned int milliseconds) { m_acceptTimeoutMs = milliseconds; }

    // The socket file of a pipe name, in $XDG_RUNTIME_DIR or else in a folder
    // of the user's own under /tmp (made with mode 0700); empty when neither
    // is usable.
    static std::string SocketPath(const std::string& name);

private:
    void CloseConnection();
    void ReceiveLoop(int fd);
    void MarkDisconnected(int fd);

    const std::string m_name;
    const int m_mode;
    CListener* const m_listener;
    std::atomic<unsigned int> m_acceptTimeoutMs{kDefaultAcceptTimeoutMs};

    std::mutex m_mutex;  // the descriptors and state below; held while a message is written
    int m_fd = -1;
    int m_listenFd = -1;
    std::string m_listenPath;
    bool m_connected = false;
    std::thread m_receiver;
    std::atomic<bool> m_receiving{false};
};

}  // namespace Foundry
