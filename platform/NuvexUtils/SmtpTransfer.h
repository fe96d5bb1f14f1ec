#pragma once

// One SMTP transfer over libcurl, shared by the library's SMTP client and the
// data controller's e-mail manager: where the mail goes, how the connection is
// secured and how long it may take. The server's certificate is always
// verified; a login is handed to libcurl apart from the URL, never logged.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

namespace NuvexUtils {

enum class SmtpSecurity
{
    kNone,      // plain SMTP: a login goes in clear
    kStartTls,  // plain connect, then STARTTLS, which the server must offer
    kImplicit,  // TLS from the first byte (smtps)
};

struct SmtpSession
{
    std::string host;
    std::uint16_t port = 25;
    SmtpSecurity security = SmtpSecurity::kNone;
    std::string userName;  // empty: no login
    std::string password;
    std::string sender;                   // bare address
    std::vector<std::string> recipients;  // bare addresses
    long connectTimeoutMs = 30000;
    long totalTimeoutMs = 90000;
    const std::atomic<bool>* abort = nullptr;  // breaks the transfer off once true
};

// Sets the message on the handle (an upload or a MIME body); what it returns
// keeps what it handed libcurl alive until the transfer is done.
using SmtpBody = std::function<std::shared_ptr<void>(CURL*)>;

// What went wrong with a transfer, as both senders tell it.
enum class SmtpFailure
{
    kNone,
    kUnreachable,  // no server at the address (name, connection)
    kTimeout,
    kSecure,   // TLS failed, STARTTLS not offered or the certificate untrusted
    kLogin,    // the server refused the login
    kAborted,  // broken off by the session's abort flag
    kRefused,  // the server refused the sender, a recipient or the mail, or broke off
    kSetUp,    // libcurl could not be set up
};

SmtpFailure FailureOf(CURLcode code);

// Sends one mail; reason receives libcurl's words for a failure.
CURLcode SendSmtp(const SmtpSession& session, const SmtpBody& body, std::string& reason);

// The certificate authorities trusted for the servers: a PEM file, or the
// system's store when empty (the start). Tests trust their own here.
void SetSmtpTrustedCertificates(const std::string& pemFile);

}  // namespace NuvexUtils
