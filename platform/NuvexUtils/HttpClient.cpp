#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "NuvexUtils/HandleRegistry.h"
#include "NuvexUtils/LastError.h"
#include "NuvexUtils/LibCurl.h"
#include "NuvexUtils/NuvexUtils.h"
#include "SimulatedSite/NetworkRoutes.h"
#include "SimulatedSite/Site.h"

namespace {

namespace nutils_http {

using NuvexUtils::details::t_lastError;

bool Fail(std::uint32_t code)
{
    t_lastError = code;
    return false;
}

bool Succeed()
{
    t_lastError = NUTILS_ERR_NONE;
    return true;
}

struct UrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyDeleter
{
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct SlistDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;

struct Client
{
    std::mutex mutex;  // one exchange or parameter change at a time
    bool hasCredentials = false;
    std::string userName;
    std::string password;
    std::uint32_t connectTimeoutMs = NUTILS_HTTP_DEFAULT_CONNECT_TIMEOUT_MS;
    std::uint32_t totalTimeoutMs = NUTILS_HTTP_DEFAULT_TOTAL_TIMEOUT_MS;
    std::uint32_t maxAnswer = NUTILS_HTTP_DEFAULT_MAX_ANSWER;
    std::string expectedHost;
    std::string caFile;  // empty: the system's store
    std::vector<std::uint8_t> answer;
    bool answerTooLarge = false;
    // Kept from one exchange to the next, so a challenge the server answered
    // once (its digest nonce, the scheme it takes) is met at once the next
    // time, over the connection the server kept open; dropped, and its
    // connection closed, when a parameter changes.
    EasyPtr easy;
};

using Registry = NuvexUtils::details::CHandleRegistry<Client>;

Registry& Clients()
{
    static Registry registry;
    return registry;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A bound of milliseconds or bytes: a 32-bit number, not 0.
bool ReadBound(const void* data, std::uint32_t length, std::uint32_t& value)
{
    if (!data || length != sizeof(std::uint32_t))
        return false;
    std::uint32_t read = 0;
    std::memcpy(&read, data, sizeof read);
    if (read == 0)
        return false;
    value = read;
    return true;
}

bool SetCredentials(Client& client, const void* data, std::uint32_t length)
{
    if (!data || length != sizeof(NUTILS_HTTP_CREDENTIALS))
        return false;
    const auto* credentials = static_cast<const NUTILS_HTTP_CREDENTIALS*>(data);
    if ((!credentials->userName && credentials->userNameLength > 0)
        || (!credentials->password && credentials->passwordLength > 0))
        return false;
    client.userName.assign(credentials->userName ? credentials->userName : "", credentials->userNameLength);
    client.password.assign(credentials->password ? credentials->password : "", credentials->passwordLength);
    client.hasCredentials = true;
    return true;
}

// A path as bytes; a NUL inside would name another file than the caller's.
bool SetCAFile(Client& client, const void* data, std::uint32_t length)
{
    if (!data && length > 0)
        return false;
    std::string file(static_cast<const char*>(data), length);
    if (file.find('\0') != std::string::npos)
        return false;
    client.caFile = std::move(file);
    return true;
}

bool ApplyParam(Client& client, int kind, const void* data, std::uint32_t length)
{
    switch (kind) {
    case NUTILS_HTTP_PARAM_CREDENTIALS:
        return SetCredentials(client, data, length);
    case NUTILS_HTTP_PARAM_METHOD_GET:
        return !data && length == 0;
    case NUTILS_HTTP_PARAM_CONNECT_TIMEOUT:
        return ReadBound(data, length, client.connectTimeoutMs);
    case NUTILS_HTTP_PARAM_TOTAL_TIMEOUT:
        return ReadBound(data, length, client.totalTimeoutMs);
    case NUTILS_HTTP_PARAM_MAX_ANSWER:
        return ReadBound(data, length, client.maxAnswer);
    case NUTILS_HTTP_PARAM_EXPECTED_HOST:
        if (!data && length > 0)
            return false;
        client.expectedHost = Lower(std::string(static_cast<const char*>(data), length));
        return true;
    case NUTILS_HTTP_PARAM_CA_FILE:
        return SetCAFile(client, data, length);
    default:
        return false;
    }
}

// Nothing of the settings before, nor a challenge met under them, carries over.
bool SetParam(Client& client, int kind, const void* data, std::uint32_t length)
{
    if (!ApplyParam(client, kind, data, length))
        return false;
    client.easy.reset();
    return true;
}

std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text)
        return {};
    std::string value(text);
    curl_free(text);
    return value;
}

// Parses the URL and checks that it may be fetched: http or https only, and
// only from the expected host when one is set. No connection is made here.
UrlPtr CheckedUrl(const Client& client, const std::string& text, std::uint32_t& error)
{
    UrlPtr url(curl_url());
    if (!url) {
        error = NUTILS_ERR_NO_RESOURCE;
        return nullptr;
    }
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        error = NUTILS_ERR_BAD_URL;
        return nullptr;
    }
    const std::string scheme = Lower(UrlPart(url.get(), CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https") {
        error = NUTILS_ERR_SCHEME;
        return nullptr;
    }
    if (!client.expectedHost.empty() && Lower(UrlPart(url.get(), CURLUPART_HOST)) != client.expectedHost) {
        error = NUTILS_ERR_HOST_NOT_ALLOWED;
        return nullptr;
    }
    return url;
}

std::size_t TakeAnswer(char* bytes, std::size_t size, std::size_t count, void* user)
{
    Client& client = *static_cast<Client*>(user);
    const std::size_t length = size * count;
    if (length > client.maxAnswer - client.answer.size()) {
        client.answerTooLarge = true;
        return 0;  // aborts the transfer
    }
    client.answer.insert(client.answer.end(), bytes, bytes + length);
    return length;
}

// The URL's port, or its scheme's.
std::uint16_t PortOf(CURLU* url)
{
    char* text = nullptr;
    if (curl_url_get(url, CURLUPART_PORT, &text, CURLU_DEFAULT_PORT) != CURLUE_OK || !text)
        return 0;
    const long port = std::strtol(text, nullptr, 10);
    curl_free(text);
    return port > 0 && port <= 0xFFFF ? static_cast<std::uint16_t>(port) : 0;
}

// A site device's host and port reach the loopback server that answers for
// it; the request, and so the credentials' host check, keep the URL's host.
curl_slist* RouteOf(CURLU* url)
{
    const std::string host = UrlPart(url, CURLUPART_HOST);
    const std::uint16_t port = PortOf(url);
    const std::optional<std::uint16_t> loopback = simsite::FindNetworkRoute(host, port);
    if (!loopback)
        return nullptr;
    const std::string entry = host + ":" + std::to_string(port) + ":127.0.0.1:" + std::to_string(*loopback);
    return curl_slist_append(nullptr, entry.c_str());
}

void Configure(CURL* easy, Client& client, CURLU* url, curl_slist* route)
{
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, route);
    curl_easy_setopt(easy, CURLOPT_CURLU, url);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(client.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(client.totalTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(client.maxAnswer));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TakeAnswer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &client);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!client.caFile.empty()) {
        // The file alone: the system's folder of certificates is not searched as well.
        curl_easy_setopt(easy, CURLOPT_CAINFO, client.caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    if (client.hasCredentials) {
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_DIGEST | CURLAUTH_BASIC));
        curl_easy_setopt(easy, CURLOPT_USERNAME, client.userName.c_str());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, client.password.c_str());
    }
}

std::uint32_t TransferError(CURLcode code, const Client& client)
{
    if (client.answerTooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return NUTILS_ERR_TOO_LARGE;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return NUTILS_ERR_TIMEOUT;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return NUTILS_ERR_CONNECT;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return NUTILS_ERR_CERTIFICATE;
    default:
        return NUTILS_ERR_TRANSFER;
    }
}

std::uint32_t StatusError(long status)
{
    if (status >= 200 && status < 300)
        return NUTILS_ERR_NONE;
    return status == 401 || status == 403 ? NUTILS_ERR_UNAUTHORIZED : NUTILS_ERR_HTTP_STATUS;
}

bool Exchange(Client& client, NUTILS_HTTP_EXCHANGE& exchange)
{
    std::uint32_t error = NUTILS_ERR_NONE;
    const UrlPtr url = CheckedUrl(client, std::string(exchange.url, exchange.urlLength), error);
    if (!url)
        return Fail(error);
    if (!client.easy)
        client.easy.reset(curl_easy_init());
    CURL* const easy = client.easy.get();
    if (!easy)
        return Fail(NUTILS_ERR_NO_RESOURCE);
    const SlistPtr route(RouteOf(url.get()));
    Configure(easy, client, url.get(), route.get());
    const CURLcode code = curl_easy_perform(easy);
    // The URL and the route end with this exchange; the handle stays.
    curl_easy_setopt(easy, CURLOPT_CURLU, nullptr);
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, nullptr);
    if (code != CURLE_OK)
        return Fail(TransferError(code, client));
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    exchange.status = static_cast<std::uint32_t>(status);
    error = StatusError(status);
    if (error != NUTILS_ERR_NONE)
        return Fail(error);
    if (client.answer.empty())
        return Fail(NUTILS_ERR_EMPTY_ANSWER);
    exchange.answer = client.answer.data();
    exchange.answerLength = static_cast<std::uint32_t>(client.answer.size());
    return Succeed();
}

}  // namespace nutils_http

}  // namespace

int NUtils_CreateHttpClient()
{
    using namespace nutils_http;
    if (!NuvexUtils::InitLibCurlOnce()) {
        Fail(NUTILS_ERR_NO_RESOURCE);
        return -1;
    }
    const int handle = Clients().Add(std::make_shared<Client>());
    Succeed();
    return handle;
}

bool NUtils_SetHttpClientParam(int handle, int kind, const void* data, std::uint32_t length)
{
    using namespace nutils_http;
    const std::shared_ptr<Client> client = Clients().Find(handle);
    if (!client)
        return Fail(NUTILS_ERR_UNKNOWN_HANDLE);
    std::lock_guard<std::mutex> lock(client->mutex);
    return SetParam(*client, kind, data, length) ? Succeed() : Fail(NUTILS_ERR_PARAMETER);
}

bool NUtils_HttpShortLinkExchange(int handle, NUTILS_HTTP_EXCHANGE* exchange)
{
    using namespace nutils_http;
    const std::shared_ptr<Client> client = Clients().Find(handle);
    if (!client)
        return Fail(NUTILS_ERR_UNKNOWN_HANDLE);
    if (!exchange || !exchange->url || exchange->urlLength == 0 || exchange->method != NUTILS_HTTP_METHOD_GET)
        return Fail(NUTILS_ERR_PARAMETER);
    std::lock_guard<std::mutex> lock(client->mutex);
    client->answer.clear();
    client->answerTooLarge = false;
    exchange->answer = nullptr;
    exchange->answerLength = 0;
    exchange->status = 0;
    return Exchange(*client, *exchange);
}

bool NUtils_DestroyHttpClient(int handle)
{
    using namespace nutils_http;
    return Clients().Remove(handle) ? Succeed() : Fail(NUTILS_ERR_UNKNOWN_HANDLE);
}

std::uint32_t NUtils_GetLastError()
{
    return nutils_http::t_lastError;
}

bool NUtils_SMSAuthProbe(const char* address, std::uint16_t port, const char* token, bool* accepted)
{
    using namespace nutils_http;
    if (!address || !token || !accepted)
        return Fail(NUTILS_ERR_PARAMETER);
    simsite::CSite& site = *simsite::CSite::Instance();
    // The token is the client's secret: it is not journalled.
    const simsite::Outcome outcome = site.Call(__func__, {address, std::to_string(port)});
    if (!outcome.succeed)
        return Fail(outcome.errorCode);
    const std::optional<bool> server = site.FindStreamMediaServer(address, port);
    if (!server)
        return Fail(NUTILS_ERR_CONNECT);
    *accepted = *server;
    return Succeed();
}
