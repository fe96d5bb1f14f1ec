#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace corvane::test {

namespace {

std::string ReadHttpRequest(int connection)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(count));
    }
    return request;
}

}  // namespace

LocalHttpServer::LocalHttpServer(HttpResponder responder) : m_responder(std::move(responder))
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_listener, 8) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        ADD_FAILURE() << "the test server cannot listen";
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    shutdown(m_listener, SHUT_RDWR);  // wakes the blocked accept
    m_thread.join();
    close(m_listener);
    for (int held : m_held)
        close(held);
}

std::string LocalHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

int LocalHttpServer::Connections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

std::vector<std::string> LocalHttpServer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void LocalHttpServer::Serve()
{
    for (;;) {
        const int connection = accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        // Only a stuck client could make the server wait this long.
        timeval limit{5, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        Answer(connection);
    }
}

void LocalHttpServer::Answer(int connection)
{
    const std::string request = ReadHttpRequest(connection);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_connections;
        m_requests.push_back(request);
    }
    const std::optional<std::string> response = m_responder(request);
    if (!response) {
        m_held.push_back(connection);
        return;
    }
    std::size_t sent = 0;
    while (sent < response->size()) {
        const ssize_t count = send(connection, response->data() + sent, response->size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;  // the client gave up, as it does past its size bound
        sent += static_cast<std::size_t>(count);
    }
    close(connection);
}

std::string HttpResponse(const std::string& status, const std::string& body, const std::string& headers)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers +
           "Connection: close\r\n\r\n" + body;
}

std::string HttpResponseWithoutLength(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
}

HttpResponder AlwaysRespond(std::string response)
{
    return [response](const std::string&) -> std::optional<std::string> { return response; };
}

}  // namespace corvane::test
