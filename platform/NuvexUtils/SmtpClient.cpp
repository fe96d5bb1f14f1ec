// The SMTP client: each handle gathers one mail, which SendMail composes with
// libcurl's MIME builder and hands to the shared SMTP transfer.

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <openssl/evp.h>

#include "NuvexUtils/HandleRegistry.h"
#include "NuvexUtils/LastError.h"
#include "NuvexUtils/NuvexSmtpClient.h"
#include "NuvexUtils/SmtpTransfer.h"
#include "SimulatedSite/Site.h"

namespace {

namespace nutils_smtp {

constexpr std::uint32_t kDefaultTimeoutMs = 30000;

bool Fail(std::uint32_t code)
{
    NuvexUtils::details::t_lastError = code;
    return false;
}

bool Succeed()
{
    NuvexUtils::details::t_lastError = NUTILS_ERR_NONE;
    return true;
}

struct Attachment
{
    std::string name;
    std::string data;
};

struct Client
{
    std::mutex mutex;  // one call at a time per client
    NuvexUtils::SmtpSession session;
    std::string subject;
    std::string body;
    std::vector<Attachment> attachments;
};

using Registry = NuvexUtils::details::CHandleRegistry<Client>;

Registry& Clients()
{
    static Registry registry;
    return registry;
}

simsite::Outcome SmtpJournal(const char* function, std::vector<std::string> arguments)
{
    return simsite::CSite::Instance()->Call(function, std::move(arguments));
}

// A text of a fixed field: it must end within the field.
bool ReadField(const char* field, std::size_t size, std::string& text)
{
    const void* end = std::memchr(field, '\0', size);
    if (!end)
        return false;
    text.assign(field, static_cast<const char*>(end));
    return true;
}

// A text that goes into a mail header or an SMTP command: no line breaks,
// which would start a header or command of its own.
bool FitsOneLine(const std::string& text)
{
    return text.find_first_of("\r\n") == std::string::npos;
}

bool IsAddress(const std::string& text)
{
    return !text.empty() && FitsOneLine(text) && text.find_first_of("<>, \t") == std::string::npos;
}

std::uint32_t Timeout(std::uint32_t value)
{
    return value == 0 ? kDefaultTimeoutMs : value;
}

bool ReadSession(const tagNVX_UTILS_SMTP_PARAM& param, Client& client)
{
    NuvexUtils::SmtpSession& session = client.session;
    std::string userName;
    std::string password;
    if (!ReadField(param.serverAddress, sizeof param.serverAddress, session.host) ||
        !ReadField(param.sender, sizeof param.sender, session.sender) ||
        !ReadField(param.subject, sizeof param.subject, client.subject) ||
        !ReadField(param.userName, sizeof param.userName, userName) ||
        !ReadField(param.password, sizeof param.password, password))
        return false;
    if (session.host.empty() || !FitsOneLine(session.host) || !IsAddress(session.sender) ||
        !FitsOneLine(client.subject))
        return false;
    switch (param.encryption) {
        case NVX_SMTP_ENCRYPT_NONE:
            session.security = NuvexUtils::SmtpSecurity::kNone;
            break;
        case NVX_SMTP_ENCRYPT_STARTTLS:
            session.security = NuvexUtils::SmtpSecurity::kStartTls;
            break;
        case NVX_SMTP_ENCRYPT_SSL:
            session.security = NuvexUtils::SmtpSecurity::kImplicit;
            break;
        default:
            return false;
    }
    session.port = param.port;
    if (param.authentication == 1) {
        session.userName = userName;
        session.password = password;
    }
    session.connectTimeoutMs = Timeout(param.connectTimeout);
    // The whole mail: connecting, sending it and reading the server's answers.
    session.totalTimeoutMs = session.connectTimeoutMs + Timeout(param.sendTimeout) + Timeout(param.receiveTimeout);
    return true;
}

std::uint32_t ErrorOf(CURLcode code)
{
    using NuvexUtils::SmtpFailure;
    switch (NuvexUtils::FailureOf(code)) {
        case SmtpFailure::kNone:
            return NUTILS_ERR_NONE;
        case SmtpFailure::kUnreachable:
            return NUTILS_ERR_CONNECT;
        case SmtpFailure::kTimeout:
            return NUTILS_ERR_TIMEOUT;
        case SmtpFailure::kSecure:
            return NUTILS_ERR_SMTP_SECURE;
        case SmtpFailure::kLogin:
            return NUTILS_ERR_UNAUTHORIZED;
        case SmtpFailure::kRefused:
            return NUTILS_ERR_SMTP_REFUSED;
        case SmtpFailure::kSetUp:
            return NUTILS_ERR_NO_RESOURCE;
        default:
            return NUTILS_ERR_TRANSFER;
    }
}

// A header text beyond ASCII goes as one UTF-8 encoded word.
std::string HeaderText(const std::string& text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return text;
    std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&encoded[0]),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    encoded.resize(static_cast<std::size_t>(std::max(length, 0)));
    return "=?UTF-8?B?" + encoded + "?=";
}

std::string DateHeader()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64] = {};
    std::strftime(text, sizeof text, "Date: %a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

struct MimeParts
{
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    ~MimeParts()
    {
        curl_mime_free(mime);
        curl_slist_free_all(headers);
    }
};

// The mail as MIME: the text, then each attachment in base64.
std::shared_ptr<void> Compose(const Client& client, CURL* handle)
{
    auto parts = std::make_shared<MimeParts>();
    std::string to;
    for (const std::string& address : client.session.recipients)
        to += (to.empty() ? "" : ", ") + address;
    for (const std::string& header :
         {"Subject: " + HeaderText(client.subject), "From: <" + client.session.sender + ">", "To: " + to, DateHeader()})
        parts->headers = curl_slist_append(parts->headers, header.c_str());
    parts->mime = curl_mime_init(handle);
    curl_mimepart* text = curl_mime_addpart(parts->mime);
    curl_mime_data(text, client.body.data(), client.body.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const Attachment& attachment : client.attachments) {
        curl_mimepart* part = curl_mime_addpart(parts->mime);
        curl_mime_data(part, attachment.data.data(), attachment.data.size());
        curl_mime_filename(part, attachment.name.c_str());
        curl_mime_type(part, "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, parts->headers);
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, parts->mime);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    return parts;
}

// Text handed with its length, a last zero byte not counted.
std::string TextOf(const char* data, std::uint32_t length)
{
    if (length > 0 && data[length - 1] == '\0')
        --length;
    return std::string(data, length);
}

// Runs a call on a client under its lock, after journalling it.
template <typename Action>
bool WithClient(int handle, const char* function, std::vector<std::string> arguments, Action action)
{
    const simsite::Outcome outcome = SmtpJournal(function, std::move(arguments));
    const std::shared_ptr<Client> client = Clients().Find(handle);
    if (!client)
        return Fail(NUTILS_ERR_UNKNOWN_HANDLE);
    if (!outcome.succeed)
        return Fail(outcome.errorCode);
    std::lock_guard<std::mutex> lock(client->mutex);
    return action(*client);
}

}  // namespace nutils_smtp

}  // namespace

int NVX_SMTPCLIENT_Create(const tagNVX_UTILS_SMTP_PARAM* param)
{
    using namespace nutils_smtp;
    auto client = std::make_shared<Client>();
    if (!param) {
        SmtpJournal(__func__, {"null"});
        Fail(NUTILS_ERR_PARAMETER);
        return -1;
    }
    const bool read = ReadSession(*param, *client);
    // The login's name goes into the journal, its password never.
    const simsite::Outcome outcome = SmtpJournal(
        __func__, {client->session.host, std::to_string(param->port), std::to_string(param->encryption),
                   std::to_string(param->authentication), client->session.userName,
                   std::to_string(client->session.connectTimeoutMs), std::to_string(client->session.totalTimeoutMs)});
    if (!outcome.succeed || !read) {
        Fail(read ? outcome.errorCode : NUTILS_ERR_PARAMETER);
        return -1;
    }
    const int handle = Clients().Add(std::move(client));
    Succeed();
    return handle;
}

bool NVX_SMTPCLIENT_AddRecipient(int handle, int kind, const char* address, int /*reserved*/)
{
    using namespace nutils_smtp;
    const std::string text = address ? address : "";
    return WithClient(handle, __func__, {std::to_string(handle), std::to_string(kind), text}, [&](Client& client) {
        if (kind != 0 || !IsAddress(text))
            return Fail(NUTILS_ERR_PARAMETER);
        client.session.recipients.push_back(text);
        return Succeed();
    });
}

bool NVX_SMTPCLIENT_AddAttachment(int handle, int kind, const char* name, const char* data, std::uint32_t length)
{
    using namespace nutils_smtp;
    const std::string fileName = name ? name : "";
    return WithClient(handle, __func__,
                      {std::to_string(handle), std::to_string(kind), fileName, std::to_string(length)},
                      [&](Client& client) {
                          if (kind != NVX_SMTP_ATTACHMENT_MEMORY || fileName.empty() || !FitsOneLine(fileName) ||
                              fileName.find('"') != std::string::npos || (!data && length > 0))
                              return Fail(NUTILS_ERR_PARAMETER);
                          client.attachments.push_back({fileName, TextOf(data, length)});
                          return Succeed();
                      });
}

bool NVX_SMTPCLIENT_SetMailBody(int handle, const tagSMTP_MAIL_BODY* body)
{
    using namespace nutils_smtp;
    std::vector<std::string> arguments{std::to_string(handle)};
    if (body)
        arguments.insert(arguments.end(), {std::to_string(body->kind), std::to_string(body->length)});
    return WithClient(handle, __func__, std::move(arguments), [&](Client& client) {
        if (!body || body->kind != 0 || (!body->text && body->length > 0))
            return Fail(NUTILS_ERR_PARAMETER);
        client.body = TextOf(body->text, body->length);
        return Succeed();
    });
}

bool NVX_SMTPCLIENT_SendMail(int handle, int flags, int /*reserved*/)
{
    using namespace nutils_smtp;
    return WithClient(handle, __func__, {std::to_string(handle), std::to_string(flags)}, [&](Client& client) {
        if (client.session.recipients.empty())
            return Fail(NUTILS_ERR_PARAMETER);
        std::string reason;
        const CURLcode code = NuvexUtils::SendSmtp(
            client.session, [&client](CURL* easy) { return Compose(client, easy); }, reason);
        return code == CURLE_OK ? Succeed() : Fail(ErrorOf(code));
    });
}

bool NVX_SMTPCLIENT_Destroy(int handle)
{
    using namespace nutils_smtp;
    SmtpJournal(__func__, {std::to_string(handle)});
    return Clients().Remove(handle) ? Succeed() : Fail(NUTILS_ERR_UNKNOWN_HANDLE);
}

std::uint32_t NVX_UTILS_GetLastError()
{
    return NuvexUtils::details::t_lastError;
}
