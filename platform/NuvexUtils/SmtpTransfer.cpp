#include "NuvexUtils/SmtpTransfer.h"

#include <memory>
#include <mutex>

#include "NuvexUtils/LibCurl.h"

namespace NuvexUtils {

namespace {

std::mutex g_trustMutex;
std::string g_trustedCertificates;

std::string TrustedCertificates()
{
    std::lock_guard<std::mutex> lock(g_trustMutex);
    return g_trustedCertificates;
}

// The server's URL; an IPv6 address goes in brackets.
std::string ServerUrl(const SmtpSession& session)
{
    std::string host = session.host;
    if (host.find(':') != std::string::npos && host.front() != '[')
        host = '[' + host + ']';
    const char* scheme = session.security == SmtpSecurity::kImplicit ? "smtps://" : "smtp://";
    return scheme + host + ':' + std::to_string(session.port);
}

int AbortWhenAsked(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return abort && static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

struct EasyDeleter
{
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct SlistDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

void SetSmtpTrustedCertificates(const std::string& pemFile)
{
    std::lock_guard<std::mutex> lock(g_trustMutex);
    g_trustedCertificates = pemFile;
}

SmtpFailure FailureOf(CURLcode code)
{
    switch (code) {
        case CURLE_OK:
            return SmtpFailure::kNone;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_URL_MALFORMAT:
            return SmtpFailure::kUnreachable;
        case CURLE_OPERATION_TIMEDOUT:
            return SmtpFailure::kTimeout;
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
            return SmtpFailure::kSecure;
        case CURLE_LOGIN_DENIED:
            return SmtpFailure::kLogin;
        case CURLE_ABORTED_BY_CALLBACK:
            return SmtpFailure::kAborted;
        case CURLE_FAILED_INIT:
        case CURLE_OUT_OF_MEMORY:
            return SmtpFailure::kSetUp;
        default:
            return SmtpFailure::kRefused;
    }
}

CURLcode SendSmtp(const SmtpSession& session, const SmtpBody& body, std::string& reason)
{
    std::unique_ptr<CURL, EasyDeleter> easy(InitLibCurlOnce() ? curl_easy_init() : nullptr);
    if (!easy) {
        reason = "libcurl could not be set up";
        return CURLE_FAILED_INIT;
    }
    CURL* handle = easy.get();
    const std::string url = ServerUrl(session);
    const std::string from = '<' + session.sender + '>';
    const std::string trusted = TrustedCertificates();
    std::unique_ptr<curl_slist, SlistDeleter> recipients;
    for (const std::string& address : session.recipients)
        recipients.reset(curl_slist_append(recipients.release(), ('<' + address + '>').c_str()));
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    if (!session.userName.empty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, session.userName.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, session.password.c_str());
    }
    if (session.security == SmtpSecurity::kStartTls)
        curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trusted.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, trusted.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, session.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, session.totalTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &AbortWhenAsked);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(session.abort));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    const std::shared_ptr<void> message = body(handle);
    const CURLcode code = curl_easy_perform(handle);
    reason = error[0] ? error : curl_easy_strerror(code);
    return code;
}

}  // namespace NuvexUtils
