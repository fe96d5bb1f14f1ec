#pragma once

// The SMTP client of the network utility library: a client is created from
// one parameter record, given its recipients, attachments and body, sends one
// mail and is destroyed. Every call is journalled in the simulated site (the
// password never) and takes the outcome a test scripted for it; the mail goes
// to a real SMTP server over libcurl. Failing calls set the calling thread's
// last error (NVX_UTILS_GetLastError, NUTILS_ERR_* of NuvexUtils.h).

#include <cstddef>
#include <cstdint>

#include "NuvexUtils/NuvexUtils.h"

// Further error codes of the SMTP client.
constexpr std::uint32_t NUTILS_ERR_SMTP_REFUSED = 14;  // the server refused the sender, a recipient or the mail
constexpr std::uint32_t NUTILS_ERR_SMTP_SECURE = 15;   // TLS failed, STARTTLS not offered or the certificate untrusted

// Encryption of tagNVX_UTILS_SMTP_PARAM.
constexpr std::int32_t NVX_SMTP_ENCRYPT_NONE = 0;
constexpr std::int32_t NVX_SMTP_ENCRYPT_STARTTLS = 1;
constexpr std::int32_t NVX_SMTP_ENCRYPT_SSL = 2;

// Texts are zero-terminated within their fields; a text filling its field
// without a zero is refused (NUTILS_ERR_PARAMETER). Time-outs in milliseconds;
// 0 takes 30,000.
struct tagNVX_UTILS_SMTP_PARAM
{
    std::int32_t encryption;
    std::int32_t reserved1;
    char serverAddress[256];
    std::uint16_t port;
    char sender[256];
    char subject[256];
    char userName[256];
    char password[130];
    std::int32_t reserved2;
    std::int32_t authentication;  // 1: log in with user name and password
    std::uint8_t reserved3[128];
    std::uint32_t connectTimeout;
    std::uint32_t sendTimeout;
    std::uint32_t receiveTimeout;
    std::uint8_t reserved4[116];
};

static_assert(sizeof(tagNVX_UTILS_SMTP_PARAM) == 1428, "SMTP parameters: 1428 bytes");
static_assert(offsetof(tagNVX_UTILS_SMTP_PARAM, serverAddress) == 8 && offsetof(tagNVX_UTILS_SMTP_PARAM, port) == 264 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, sender) == 266 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, subject) == 522 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, userName) == 778 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, password) == 1034 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, reserved2) == 1164 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, authentication) == 1168 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, reserved3) == 1172 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, connectTimeout) == 1300 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, sendTimeout) == 1304 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, receiveTimeout) == 1308 &&
                  offsetof(tagNVX_UTILS_SMTP_PARAM, reserved4) == 1312,
              "SMTP parameters: fields at the offsets the library reads");

// The mail's text; length counts the terminating zero byte.
struct tagSMTP_MAIL_BODY
{
    std::int32_t kind;  // 0: plain text
    const char* text;
    std::uint32_t length;
};

static_assert(sizeof(tagSMTP_MAIL_BODY) == 24 && offsetof(tagSMTP_MAIL_BODY, text) == 8 &&
                  offsetof(tagSMTP_MAIL_BODY, length) == 16,
              "mail body: kind at 0, text at 8, length at 16");

// Attachment kinds.
constexpr int NVX_SMTP_ATTACHMENT_MEMORY = 1;  // data and length; a last zero byte is not sent

// The client's handle, or -1.
int NVX_SMTPCLIENT_Create(const tagNVX_UTILS_SMTP_PARAM* param);
// kind 0: a "To" recipient; reserved 0.
bool NVX_SMTPCLIENT_AddRecipient(int handle, int kind, const char* address, int reserved);
bool NVX_SMTPCLIENT_AddAttachment(int handle, int kind, const char* name, const char* data, std::uint32_t length);
bool NVX_SMTPCLIENT_SetMailBody(int handle, const tagSMTP_MAIL_BODY* body);
// Sends the mail to every recipient; flags 0.
bool NVX_SMTPCLIENT_SendMail(int handle, int flags, int reserved);
bool NVX_SMTPCLIENT_Destroy(int handle);
std::uint32_t NVX_UTILS_GetLastError();
