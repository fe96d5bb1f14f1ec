#include "NuvexUtils/NuvexUtils.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/HttpsSink.h"
#include "support/LocalHttpServer.h"
#include "support/LocalServerProcess.h"

namespace nuvex_utils_http_test {

using corvane::test::AlwaysRespond;
using corvane::test::HttpResponder;
using corvane::test::HttpResponse;
using corvane::test::HttpResponseWithoutLength;
using corvane::test::LocalHttpServer;

const std::string kUser = "admin";
const std::string kPassword = "pa:ss word";

// Answers the body only to requests with the basic credentials above; asks for them otherwise.
HttpResponder Protected(std::string body)
{
    const std::string expected =
        "Authorization: Basic " + QByteArray::fromStdString(kUser + ":" + kPassword).toBase64().toStdString();
    return [body, expected](const std::string& request) -> std::optional<std::string> {
        if (request.find(expected + "\r\n") == std::string::npos)
            return HttpResponse("401 Unauthorized", "", "WWW-Authenticate: Basic realm=\"device\"\r\n");
        return HttpResponse("200 OK", body);
    };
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
    std::optional<std::uint32_t> connectTimeoutMs;
    std::optional<std::uint32_t> totalTimeoutMs;
    std::optional<std::uint32_t> maxAnswer;
    std::optional<std::string> expectedHost;
    std::optional<std::string> caFile;
    std::uint8_t method = NUTILS_HTTP_METHOD_GET;
};

struct Outcome
{
    bool succeed = false;
    std::uint32_t error = NUTILS_ERR_NONE;
    std::string answer;
    std::uint32_t status = 0;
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
    SetBound(handle, NUTILS_HTTP_PARAM_CONNECT_TIMEOUT, settings.connectTimeoutMs);
    SetBound(handle, NUTILS_HTTP_PARAM_TOTAL_TIMEOUT, settings.totalTimeoutMs);
    SetBound(handle, NUTILS_HTTP_PARAM_MAX_ANSWER, settings.maxAnswer);
    if (settings.expectedHost) {
        EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_EXPECTED_HOST, settings.expectedHost->data(),
                                              static_cast<std::uint32_t>(settings.expectedHost->size())));
    }
    if (settings.caFile) {
        EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CA_FILE, settings.caFile->data(),
                                              static_cast<std::uint32_t>(settings.caFile->size())));
    }
    NUTILS_HTTP_EXCHANGE exchange{};
    exchange.url = url.data();
    exchange.urlLength = static_cast<std::uint32_t>(url.size());
    exchange.method = settings.method;
    Outcome outcome;
    outcome.succeed = NUtils_HttpShortLinkExchange(handle, &exchange);
    outcome.error = NUtils_GetLastError();
    outcome.status = exchange.status;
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

void SetCredentials(int handle, const std::string& user, const std::string& password)
{
    const NUTILS_HTTP_CREDENTIALS credentials{user.data(), static_cast<std::uint32_t>(user.size()), password.data(),
                                              static_cast<std::uint32_t>(password.size())};
    EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CREDENTIALS, &credentials, sizeof credentials));
}

bool Exchange(int handle, const std::string& url)
{
    NUTILS_HTTP_EXCHANGE exchange{};
    exchange.url = url.data();
    exchange.urlLength = static_cast<std::uint32_t>(url.size());
    return NUtils_HttpShortLinkExchange(handle, &exchange);
}

// A client meets the server's challenge once; its later exchanges carry the
// credentials at once. A changed parameter starts it over: nothing of the
// credentials before goes out again.
TEST(NuvexUtilsHttpClient, MeetsTheChallengeOnceUntilAParameterChanges)
{
    LocalHttpServer server(Protected(Picture(5000)));
    const std::string url = server.Url("/picture");
    const std::string sent =
        "Authorization: Basic " + QByteArray::fromStdString(kUser + ":" + kPassword).toBase64().toStdString();
    const int handle = NUtils_CreateHttpClient();
    SetCredentials(handle, kUser, kPassword);

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Exchange(handle, url));
    std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u) << "the challenge, then one request an exchange";
    EXPECT_EQ(requests[0].find("Authorization:"), std::string::npos) << requests[0];
    for (std::size_t i = 1; i < requests.size(); ++i)
        EXPECT_NE(requests[i].find(sent), std::string::npos) << requests[i];

    SetCredentials(handle, kUser, "another password");
    EXPECT_FALSE(Exchange(handle, url));
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_UNAUTHORIZED);
    requests = server.Requests();
    ASSERT_EQ(requests.size(), 6u) << "challenged anew, then refused";
    EXPECT_EQ(requests[4].find("Authorization:"), std::string::npos) << requests[4];
    EXPECT_EQ(requests[5].find(sent), std::string::npos) << requests[5];
    EXPECT_TRUE(NUtils_DestroyHttpClient(handle));
}

TEST(NuvexUtilsHttpClient, TheAnswerStaysValidUntilTheClientIsDestroyed)
{
    const std::string picture = Picture(1000);
    LocalHttpServer server(AlwaysRespond(HttpResponse("200 OK", picture)));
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
    LocalHttpServer server(failure.response.empty() ? Protected(Picture(100)) : AlwaysRespond(failure.response));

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
                      FailureCase{"forbidden", HttpResponse("403 Forbidden", "no"), {}, NUTILS_ERR_UNAUTHORIZED},
                      FailureCase{"not found", HttpResponse("404 Not Found", "missing"), {}, NUTILS_ERR_HTTP_STATUS},
                      FailureCase{
                          "server error", HttpResponse("500 Internal Server Error", "x"), {}, NUTILS_ERR_HTTP_STATUS},
                      FailureCase{"empty body", HttpResponse("200 OK", ""), {}, NUTILS_ERR_EMPTY_ANSWER},
                      FailureCase{"announced size over the bound", HttpResponse("200 OK", Picture(5000)), AtMost(4999),
                                  NUTILS_ERR_TOO_LARGE},
                      FailureCase{"unannounced size over the bound", HttpResponseWithoutLength(Picture(300000)),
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
    LocalHttpServer server(AlwaysRespond(HttpResponseWithoutLength(picture)));

    const Outcome outcome = Download(server.Url("/picture"), AtMost(4096));

    EXPECT_TRUE(outcome.succeed);
    EXPECT_TRUE(outcome.answer == picture);
}

TEST(NuvexUtilsHttpClient, DoesNotFollowARedirect)
{
    LocalHttpServer server([](const std::string& request) -> std::optional<std::string> {
        if (request.rfind("GET /picture ", 0) == 0)
            return HttpResponse("302 Found", "", "Location: /elsewhere\r\n");
        return HttpResponse("200 OK", Picture(100));
    });

    const Outcome outcome = Download(server.Url("/picture"));

    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.error, NUTILS_ERR_HTTP_STATUS);
    for (const std::string& request : server.Requests())
        EXPECT_EQ(request.find("/elsewhere"), std::string::npos) << request;
}

TEST(NuvexUtilsHttpClient, SendsNothingToAHostOtherThanTheExpectedOne)
{
    LocalHttpServer server(AlwaysRespond(HttpResponse("200 OK", Picture(100))));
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
        {"file:///etc/passwd", NUTILS_ERR_SCHEME}, {"ftp://127.0.0.1/picture.jpg", NUTILS_ERR_SCHEME},
        {"FILE:///etc/passwd", NUTILS_ERR_SCHEME}, {"/picture.jpg", NUTILS_ERR_BAD_URL},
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

// One HTTPS server for the suite; its certificate is made for this run.
class NuvexUtilsHttpsClient : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pSink = new corvane::test::CHttpsSink;
        QString error;
        if (!s_pSink->Start(error))
            s_strSkipReason = error.toStdString();
    }

    static void TearDownTestSuite()
    {
        delete s_pSink;
        s_pSink = nullptr;
    }

    void SetUp() override
    {
        if (!s_strSkipReason.empty())
            GTEST_SKIP() << "no local HTTPS server: " << s_strSkipReason;
        s_pSink->Reply(200, "{\"answer\":1}");
    }

    static std::string Url(const std::string& host = "127.0.0.1")
    {
        return "https://" + host + s_pSink->Address().substr(s_pSink->Address().find(':')) + "/v3/packages";
    }

    static std::string TrustedFile() { return s_pSink->CertificateFile().toStdString(); }

    static corvane::test::CHttpsSink* s_pSink;
    static std::string s_strSkipReason;
};

corvane::test::CHttpsSink* NuvexUtilsHttpsClient::s_pSink = nullptr;
std::string NuvexUtilsHttpsClient::s_strSkipReason;

TEST_F(NuvexUtilsHttpsClient, AnswersFromAServerWhoseCertificateTheCAFileHolds)
{
    Settings trusted;
    trusted.caFile = TrustedFile();
    const Outcome outcome = Download(Url(), trusted);
    EXPECT_TRUE(outcome.succeed) << outcome.error;
    EXPECT_EQ(outcome.answer, "{\"answer\":1}");
    EXPECT_EQ(outcome.status, 200u);
    EXPECT_EQ(s_pSink->Requests().value(0), "/v3/packages");
}

// The certificate is checked whatever the caller sets: a server that is not
// trusted, or that is trusted under another name, never gets the request.
TEST_F(NuvexUtilsHttpsClient, RefusesAServerItCannotVerify)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString otherCertificate = other.filePath("other.pem");
    QString error;
    ASSERT_TRUE(corvane::test::MakeLoopbackCertificate(otherCertificate, other.filePath("other.key"), error))
        << error.toStdString();
    const struct
    {
        const char* what;
        std::optional<std::string> caFile;
        std::string host;
    } cases[] = {
        {"the system's store does not hold the run's certificate", std::nullopt, "127.0.0.1"},
        {"the CA file holds another certificate", otherCertificate.toStdString(), "127.0.0.1"},
        {"the CA file is missing", other.filePath("missing.pem").toStdString(), "127.0.0.1"},
        {"the certificate names 127.0.0.1, not localhost", TrustedFile(), "localhost"},
    };
    const int before = s_pSink->Requests().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings settings;
        settings.caFile = c.caFile;
        // The handshake reads the system's whole store first, for seconds on a
        // busy machine under the address sanitizer: no time-out is to come
        // before the refusal.
        settings.connectTimeoutMs = 5 * 60 * 1000;
        const Outcome outcome = Download(Url(c.host), settings);
        EXPECT_FALSE(outcome.succeed);
        EXPECT_EQ(outcome.error, NUTILS_ERR_CERTIFICATE);
        EXPECT_EQ(outcome.status, 0u) << "no answer was read";
    }
    EXPECT_EQ(s_pSink->Requests().size(), before) << "no request got through";
}

TEST_F(NuvexUtilsHttpsClient, TellsTheStatusOfAnAnswerThatFailsTheExchange)
{
    s_pSink->Reply(404, "{}");
    Settings trusted;
    trusted.caFile = TrustedFile();
    const Outcome outcome = Download(Url(), trusted);
    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.error, NUTILS_ERR_HTTP_STATUS);
    EXPECT_EQ(outcome.status, 404u);
}

TEST_F(NuvexUtilsHttpsClient, RefusesAMethodOtherThanGetAndACAPathWithANul)
{
    Settings post;
    post.caFile = TrustedFile();
    post.method = NUTILS_HTTP_METHOD_POST;
    const int before = s_pSink->Requests().size();
    const Outcome outcome = Download(Url(), post);
    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.error, NUTILS_ERR_PARAMETER);
    EXPECT_EQ(s_pSink->Requests().size(), before);

    const int handle = NUtils_CreateHttpClient();
    const std::string withNul("/etc/ssl/a.pem\0b", 16);
    EXPECT_FALSE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CA_FILE, withNul.data(),
                                           static_cast<std::uint32_t>(withNul.size())));
    EXPECT_EQ(NUtils_GetLastError(), NUTILS_ERR_PARAMETER);
    EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CA_FILE, nullptr, 0)) << "back to the system's";
    NUtils_DestroyHttpClient(handle);
}

}  // namespace nuvex_utils_http_test
