#include "NuvexUtils/NuvexUtils.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace nuvex_utils_http_test {

// The answer to one request; nullopt holds the connection open without a word.
using Responder = std::function<std::optional<std::string>(const std::string& request)>;

// A tiny HTTP server on 127.0.0.1 at a port the system picks. It serves one
// connection at a time on its own thread and keeps every request it read.
class LocalHttpServer
{
public:
    explicit LocalHttpServer(Responder responder) : m_responder(std::move(responder))
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_listener, 8) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ADD_FAILURE() << "the test server cannot listen";
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }

    ~LocalHttpServer()
    {
        shutdown(m_listener, SHUT_RDWR);  // wakes the blocked accept
        m_thread.join();
        close(m_listener);
        for (int held : m_held)
            close(held);
    }

    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

    int Connections() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_connections;
    }

    std::vector<std::string> Requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    void Serve()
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

    void Answer(int connection)
    {
        const std::string request = ReadRequest(connection);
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

    static std::string ReadRequest(int connection)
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

    Responder m_responder;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::thread m_thread;
    std::vector<int> m_held;  // touched by the server thread only until it is joined
    mutable std::mutex m_mutex;
    int m_connections = 0;
    std::vector<std::string> m_requests;
};

std::string Response(const std::string& status, const std::string& body, const std::string& headers = "")
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers
           + "Connection: close\r\n\r\n" + body;
}

// A body whose end only the closing connection tells.
std::string ResponseWithoutLength(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
}

const std::string kUser = "admin";
const std::string kPassword = "pa:ss word";

// Answers the body only to requests with the basic credentials above; asks for them otherwise.
Responder Protected(std::string body)
{
    const std::string expected = "Authorization: Basic "
                                 + QByteArray::fromStdString(kUser + ":" + kPassword).toBase64().toStdString();
    return [body, expected](const std::string& request) -> std::optional<std::string> {
        if (request.find(expected + "\r\n") == std::string::npos)
            return Response("401 Unauthorized", "", "WWW-Authenticate: Basic realm=\"device\"\r\n");
        return Response("200 OK", body);
    };
}

Responder Always(std::string response)
{
    return [response](const std::string&) -> std::optional<std::string> { return response; };
}

// A picture-like body: every byte value, NUL included.
std::string Picture(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + 0xD8) & 0xFF);
    return bytes;
}

struct Settings
{
    std::string user = kUser;
    std::string password = kPassword;
    std::optional<std::uint32_t> totalTimeoutMs;
    std::optional<std::uint32_t> maxAnswer;
    std::optional<std::string> expectedHost;
};

struct Outcome
{
    bool succeed = false;
    std::uint32_t error = NUTILS_ERR_NONE;
    std::string answer;
};

void SetBound(int handle, int kind, const std::optional<std::uint32_t>& value)
{
    if (value) {
        EXPECT_TRUE(NUtils_SetHttpClientParam(handle, kind, &*value, sizeof *value));
    }
}

// One download the way the alarm picture helper makes it.
Outcome Download(const std::string& url, const Settings& settings = {})
{
    const int handle = NUtils_CreateHttpClient();
    EXPECT_GE(handle, 0);
    const NUTILS_HTTP_CREDENTIALS credentials{settings.user.data(), static_cast<std::uint32_t>(settings.user.size()),
                                              settings.password.data(),
                                              static_cast<std::uint32_t>(settings.password.size())};
    EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CREDENTIALS, &credentials, sizeof credentials));
    EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_METHOD_GET, nullptr, 0));
    SetBound(handle, NUTILS_HTTP_PARAM_TOTAL_TIMEOUT, settings.totalTimeoutMs);
    SetBound(handle, NUTILS_HTTP_PARAM_MAX_ANSWER, settings.maxAnswer);
    if (settings.expectedHost) {
        EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_EXPECTED_HOST, settings.expectedHost->data(),
                                              static_cast<std::uint32_t>(settings.expectedHost->size())));
    }
    NUTILS_HTTP_EXCHANGE exchange{};
    exchange.url = url.data();
    exchange.urlLength = static_cast<std::uint32_t>(url.size());
    Outcome outcome;
    outcome.succeed = NUtils_HttpShortLinkExchange(handle, &exchange);
    outcome.error = NUtils_GetLastError();
    if (outcome.succeed)
        outcome.answer.assign(reinterpret_cast<const char*>(exchange.answer), exchange.answerLength);
    else
        EXPECT_EQ(exchange.answer, nullptr);
    EXPECT_TRUE(NUtils_DestroyHttpClient(handle));
    return outcome;
}

TEST(NuvexUtilsHttpClient, DownloadsThePictureWithTheCredentials)
{
    const std::string picture = Picture(200000);
    LocalHttpServer server(Protected(picture));

    const Outcome outcome = Download(server.Url("/ISAPI/picture?id=7"));

    EXPECT_TRUE(outcome.succeed);
    EXPECT_EQ(outcome.error, NUTILS_ERR_NONE);
    EXPECT_TRUE(outcome.answer == picture);
    const std::vector<std::string> requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().rfind("GET /ISAPI/picture?id=7 HTTP/1.1\r\n", 0), 0u) << requests.back();
}

TEST(NuvexUtilsHttpClient, TheAnswerStaysValidUntilTheClientIsDestroyed)
{
    const std::string picture = Picture(1000);
    LocalHttpServer server(Always(Response("200 OK", picture)));
    const std::string url = server.Url("/picture");
    const int handle = NUtils_CreateHttpClient();
    NUTILS_HTTP_EXCHANGE exchange{};
    exchange.url = url.data();
    exchange.urlLength = static_cast<std::uint32_t>(url.size());

    ASSERT_TRUE(NUtils_HttpShortLinkExchange(handle, &exchange));
    const int other = NUtils_CreateHttpClient();
    EXPECT_TRUE(NUtils_DestroyHttpClient(other));

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(exchange.answer), exchange.answerLength), picture);
    EXPECT_TRUE(NUtils_DestroyHttpClient(handle));
}

struct FailureCase
{
    const char* name;
    std::string response;
    Settings settings;
    std::uint32_t error;
};

std::ostream& operator<<(std::ostream& stream, const FailureCase& failure)
{
    return stream << failure.name;
}

class NuvexUtilsHttpFailure : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(NuvexUtilsHttpFailure, FailsWithItsErrorAndHandsOutNoAnswer)
{
    const FailureCase& failure = GetParam();
    LocalHttpServer server(failure.response.empty() ? Protected(Picture(100)) : Always(failure.response));

    const Outcome outcome = Download(server.Url("/picture"), failure.settings);

    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.error, failure.error);
}

Settings WrongPassword()
{
    Settings settings;
    settings.password = "wrong";
    return settings;
}

Settings AtMost(std::uint32_t bytes)
{
    Settings settings;
    settings.maxAnswer = bytes;
    return settings;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NuvexUtilsHttpFailure,
    ::testing::Values(FailureCase{"wrong password", "", WrongPassword(), NUTILS_ERR_UNAUTHORIZED},
                      FailureCase{"forbidden", Response("403 Forbidden", "no"), {}, NUTILS_ERR_UNAUTHORIZED},
                      FailureCase{"not found", Response("404 Not Found", "missing"), {}, NUTILS_ERR_HTTP_STATUS},
                      FailureCase{"server error", Response("500 Internal Server Error", "x"), {},
                                  NUTILS_ERR_HTTP_STATUS},
                      FailureCase{"empty body", Response("200 OK", ""), {}, NUTILS_ERR_EMPTY_ANSWER},
                      FailureCase{"announced size over the bound", Response("200 OK", Picture(5000)), AtMost(4999),
                                  NUTILS_ERR_TOO_LARGE},
                      FailureCase{"unannounced size over the bound", ResponseWithoutLength(Picture(300000)),
                                  AtMost(100000), NUTILS_ERR_TOO_LARGE},
                      FailureCase{"not an HTTP answer", "SSH-2.0-device\r\n\r\n", {}, NUTILS_ERR_TRANSFER}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST(NuvexUtilsHttpClient, TakesAnAnswerOfExactlyTheBound)
{
    const std::string picture = Picture(4096);
    LocalHttpServer server(Always(ResponseWithoutLength(picture)));

    const Outcome outcome = Download(server.Url("/picture"), AtMost(4096));

    EXPECT_TRUE(outcome.succeed);
    EXPECT_TRUE(outcome.answer == picture);
}

TEST(NuvexUtilsHttpClient, DoesNotFollowARedirect)
{
    LocalHttpServer server([](const std::string& request) -> std::optional<std::string> {
        if (request.rfind("GET /picture ", 0) == 0)
            return Response("302 Found", "", "Location: /elsewhere\r\n");
        return Response("200 OK", Picture(100));
    });

    const Outcome outcome = Download(server.Url("/picture"));

    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.error, NUTILS_ERR_HTTP_STATUS);
    for (const std::string& request : server.Requests())
        EXPECT_EQ(request.find("/elsewhere"), std::string::npos) << request;
}

TEST(NuvexUtilsHttpClient, SendsNothingToAHostOtherThanTheExpectedOne)
{
    LocalHttpServer server(Always(Response("200 OK", Picture(100))));
    Settings settings;
    settings.expectedHost = "192.0.2.10";

    const Outcome outcome = Download(server.Url("/picture"), settings);
    // The server takes connections in turn: had the refused download
    // connected, it would count before this one.
    ASSERT_TRUE(Download(server.Url("/picture")).succeed);

    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.error, NUTILS_ERR_HOST_NOT_ALLOWED);
    EXPECT_EQ(server.Connections(), 1);
}

TEST(NuvexUtilsHttpClient, DownloadsFromTheExpectedHost)
{
    LocalHttpServer server(Protected(Picture(100)));
    Settings settings;
    settings.expectedHost = "127.0.0.1";

    EXPECT_TRUE(Download(server.Url("/picture"), settings).succeed);
}

TEST(NuvexUtilsHttpClient, GivesUpOnAServerThatNeverAnswers)
{
    LocalHttpServer server([](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    Settings settings;
    settings.totalTimeoutMs = 200;

    const Outcome outcome = Download(server.Url("/picture"), settings);

    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.error, NUTILS_ERR_TIMEOUT);
}

TEST(NuvexUtilsHttpClient, RefusesUrlsItMayNotFetch)
{
    const struct
    {
        const char* url;
        std::uint32_t error;
    } cases[] = {
        {"file:///etc/passwd", NUTILS_ERR_SCHEME},
        {"ftp://127.0.0.1/picture.jpg", NUTILS_ERR_SCHEME},
        {"FILE:///etc/passwd", NUTILS_ERR_SCHEME},
        {"/picture.jpg", NUTILS_ERR_BAD_URL},
        {"http://", NUTILS_ERR_BAD_URL},
    };
    for (const auto& refused : cases) {
        const Outcome outcome = Download(refused.url);
        EXPECT_FALSE(outcome.succeed) << refused.url;
        EXPECT_EQ(outcome.error, refused.error) << refused.url;
    }
}

TEST(NuvexUtilsHttpClient, RefusesBadCallsWithAParameterOrHandleError)
{
    const int handle = NUtils_CreateHttpClient();
    ASSERT_GE(handle, 0);
    const std::uint32_t zero = 0;
    const std::uint16_t tooShort = 100;
    const NUTILS_HTTP_CREDENTIALS noName{nullptr, 5, "pw", 2};

    EXPECT_FALSE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_TOTAL_TIMEOUT, &zero, sizeof zero));
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_PARAMETER);
    EXPECT_FALSE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_MAX_ANSWER, &tooShort, sizeof tooShort));
    EXPECT_FALSE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CREDENTIALS, &noName, sizeof noName));
    EXPECT_FALSE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_METHOD_GET, &zero, sizeof zero));
    EXPECT_FALSE(NUtils_SetHttpClientParam(handle, 99, nullptr, 0));
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_PARAMETER);
    EXPECT_FALSE(NUtils_HttpShortLinkExchange(handle, nullptr));
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_PARAMETER);
    EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_METHOD_GET, nullptr, 0));
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_NONE);

    EXPECT_TRUE(NUtils_DestroyHttpClient(handle));
    EXPECT_FALSE(NUtils_DestroyHttpClient(handle));
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_UNKNOWN_HANDLE);
    NUTILS_HTTP_EXCHANGE exchange{};
    exchange.url = "http://127.0.0.1/";
    exchange.urlLength = 17;
    EXPECT_FALSE(NUtils_HttpShortLinkExchange(handle, &exchange));
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_UNKNOWN_HANDLE);
    EXPECT_FALSE(NUtils_SetHttpClientParam(-1, NUTILS_HTTP_PARAM_METHOD_GET, nullptr, 0));
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_UNKNOWN_HANDLE);
}

TEST(NuvexUtilsHttpClient, KeepsTheLastErrorPerThread)
{
    EXPECT_FALSE(NUtils_DestroyHttpClient(-5));
    std::uint32_t otherThread = NUTILS_ERR_PARAMETER;
    std::thread([&otherThread] { otherThread = NUtils_GetLastError(); }).join();

    EXPECT_EQ(otherThread, NUTILS_ERR_NONE);
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_UNKNOWN_HANDLE);
}

}  // namespace nuvex_utils_http_test
