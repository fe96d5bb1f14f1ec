#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace corvane::test {

// The answer to one request; nullopt holds the connection open without a word.
using HttpResponder = std::function<std::optional<std::string>(const std::string& request)>;

// A tiny HTTP server on 127.0.0.1 at a port the system picks. It serves one
// connection at a time on its own thread and keeps every request it read.
class LocalHttpServer
{
public:
    explicit LocalHttpServer(HttpResponder responder);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // http://127.0.0.1:<port><path>
    std::string Url(const std::string& path) const;
    int Connections() const;
    std::vector<std::string> Requests() const;

private:
    void Serve();
    void Answer(int connection);

    HttpResponder m_responder;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::thread m_thread;
    std::vector<int> m_held;  // touched by the server thread only until it is joined
    mutable std::mutex m_mutex;
    int m_connections = 0;
    std::vector<std::string> m_requests;
};

// A whole HTTP/1.1 response with its length; headers end in "\r\n" each.
std::string HttpResponse(const std::string& status, const std::string& body, const std::string& headers = "");
// A 200 response whose end only the closing connection tells.
std::string HttpResponseWithoutLength(const std::string& body);
// A responder that gives every request the same response.
HttpResponder AlwaysRespond(std::string response);

}  // namespace corvane::test
