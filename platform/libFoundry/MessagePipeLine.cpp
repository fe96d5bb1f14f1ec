#include "libFoundry/MessagePipeLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "libFoundry/FoundryLog.h"
#include "libFoundry/Log.h"

namespace Foundry {
namespace {

constexpr std::size_t kHeaderSize = 4;

// A folder only this user can enter: anyone else could read or replace the pipe.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

std::string RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime))
        return runtime;
    const std::string fallback = "/tmp/corvane-" + std::to_string(getuid());
    if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Cannot create the pipe folder %s: %s", fallback.c_str(),
                          std::strerror(errno));
        return std::string();
    }
    if (!IsPrivateFolder(fallback)) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "The pipe folder %s is not a private folder of this user",
                          fallback.c_str());
        return std::string();
    }
    return fallback;
}

// The last part of "\\.\pipe\Name", reduced to characters safe in a file name.
std::string SocketFileName(const std::string& name)
{
    const std::size_t slash = name.find_last_of("\\/");
    std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    for (char& c : file) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '_' || c == '-';
        if (!safe)
            c = '_';
    }
    if (file.empty() || file == "." || file == "..")
        file = "pipe";
    return file + ".sock";
}

bool FillAddress(const std::string& path, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Reads exactly size bytes; false at the end of the stream or on an error.
bool ReadFully(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t got = recv(fd, data, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteFully(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

}  // namespace

CMessagePipeLine::CMessagePipeLine(const std::string& name, int mode, CListener* listener)
    : m_name(name), m_mode(mode), m_listener(listener)
{
}

CMessagePipeLine::~CMessagePipeLine()
{
    Close();
}

std::string CMessagePipeLine::SocketPath(const std::string& name)
{
    const std::string folder = RuntimeFolder();
    return folder.empty() ? folder : folder + "/" + SocketFileName(name);
}

bool CMessagePipeLine::Listen()
{
    if (m_mode != kServerMode)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_listenFd >= 0)
        return true;
    const std::string path = SocketPath(m_name);
    sockaddr_un address;
    if (!FillAddress(path, address)) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "No socket path for the pipe %s", m_name.c_str());
        return false;
    }
    // A socket left by a server that ended without removing it.
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
        unlink(path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 1) != 0) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "Cannot create the pipe %s at %s: %s", m_name.c_str(), path.c_str(),
                          std::strerror(errno));
        if (fd >= 0)
            close(fd);
        return false;
    }
    m_listenFd = fd;
    m_listenPath = path;
    return true;
}

bool CMessagePipeLine::Connect()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_receiver.get_id() == std::this_thread::get_id())
            return false;
    }
    CloseConnection();
    int fd = -1;
    if (m_mode == kServerMode) {
        if (!Listen())
            return false;
        int listenFd = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            listenFd = m_listenFd;
        }
        pollfd waiting{listenFd, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(m_acceptTimeoutMs.load())) <= 0)
            return false;
        fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    } else {
        sockaddr_un address;
        if (!FillAddress(SocketPath(m_name), address))
            return false;
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fd = fd;
    m_connected = true;
    return true;
}

bool CMessagePipeLine::IsConnect()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_connected)
        return false;
    pollfd state{m_fd, 0, 0};
    if (poll(&state, 1, 0) > 0 && (state.revents & (POLLHUP | POLLERR)))
        m_connected = false;
    return m_connected;
}

bool CMessagePipeLine::TransMessage(const std::string& message)
{
    if (message.size() > kMaxMessageSize) {
        FOUNDRY_LOG_ERROR(kFoundryLogger, "A message of %zu bytes is longer than the pipe %s carries", message.size(),
                          m_name.c_str());
        return false;
    }
    std::vector<char> frame(kHeaderSize + message.size());
    const auto size = static_cast<std::uint32_t>(message.size());
    frame[0] = static_cast<char>(size >> 24);
    frame[1] = static_cast<char>(size >> 16);
    frame[2] = static_cast<char>(size >> 8);
    frame[3] = static_cast<char>(size);
    std::memcpy(frame.data() + kHeaderSize, message.data(), message.size());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_connected)
        return false;
    if (!WriteFully(m_fd, frame.data(), frame.size())) {
        m_connected = false;
        return false;
    }
    return true;
}

bool CMessagePipeLine::Read()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_connected)
        return false;
    if (m_receiving)
        return true;
    if (m_receiver.joinable())
        m_receiver.join();  // ended with an earlier connection
    m_receiving = true;
    m_receiver = std::thread(&CMessagePipeLine::ReceiveLoop, this, m_fd);
    return true;
}

void CMessagePipeLine::ReceiveLoop(int fd)
{
    for (;;) {
        unsigned char header[kHeaderSize];
        if (!ReadFully(fd, reinterpret_cast<char*>(header), kHeaderSize))
            break;
        const std::uint32_t size = (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                                   (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
        if (size > kMaxMessageSize) {
            // Nothing after the header can be trusted to start a frame.
            FOUNDRY_LOG_ERROR(kFoundryLogger, "The peer of the pipe %s sent a message of %u bytes; the connection is dropped",
                              m_name.c_str(), size);
            shutdown(fd, SHUT_RDWR);
            break;
        }
        std::string message(size, '\0');
        if (size > 0 && !ReadFully(fd, &message[0], size))
            break;
        if (m_listener)
            m_listener->ReceiveMessage(message);
    }
    MarkDisconnected(fd);
    m_receiving = false;
    if (m_listener)
        m_listener->PipeDisconnected();
}

void CMessagePipeLine::MarkDisconnected(int fd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fd == fd)
        m_connected = false;
}

void CMessagePipeLine::CloseConnection()
{
    std::thread receiver;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fd >= 0)
            shutdown(m_fd, SHUT_RDWR);  // wakes the receiving thread
        receiver = std::move(m_receiver);
    }
    if (receiver.joinable())
        receiver.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    m_connected = false;
}

void CMessagePipeLine::Close()
{
    CloseConnection();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_listenFd >= 0) {
        close(m_listenFd);
        unlink(m_listenPath.c_str());
    }
    m_listenFd = -1;
}

}  // namespace Foundry
