#pragma once

#include <cstddef>
#include <cstdint>

// The maker's network utility library, which the device libraries load their
// helper libraries through. In this stand-in the library calls are journalled
// in the simulated device site and take the outcome a test scripted for them;
// the HTTP client below makes real HTTP requests.

// Library load path of one kind of helper library.
constexpr int NUTILS_LIB_PATH_SYSTEM = 9;  // the system's shared libraries

bool NUtils_Init();
bool NUtils_Fini();
bool NUtils_SetLibLoadPath(int kind, const char* path);
// Its own log, as NVX_SetLogToFile: level 0 (off) to 3, directory, auto-delete.
bool NUtils_SetLogToFile(int level, const char* directory, bool autoDelete);

// HTTP client: a client is created, given its parameters, makes short-link
// exchanges (one request on a connection of its own) and is destroyed. A
// client serves one thread at a time. The simulated site's devices are
// reached on its network: a URL naming a device's host and port connects to
// the loopback server that answers for it (SimulatedSite/NetworkRoutes.h). Failing calls set the calling thread's
// last error (NUtils_GetLastError); a call that succeeds clears it.

// Error codes of NUtils_GetLastError.
constexpr std::uint32_t NUTILS_ERR_NONE = 0;
constexpr std::uint32_t NUTILS_ERR_PARAMETER = 1;           // null, out-of-range or unknown argument
constexpr std::uint32_t NUTILS_ERR_UNKNOWN_HANDLE = 2;      // no client has the handle
constexpr std::uint32_t NUTILS_ERR_NO_RESOURCE = 3;         // the client could not be made
constexpr std::uint32_t NUTILS_ERR_BAD_URL = 4;             // the URL cannot be parsed
constexpr std::uint32_t NUTILS_ERR_SCHEME = 5;              // a scheme other than http or https
constexpr std::uint32_t NUTILS_ERR_HOST_NOT_ALLOWED = 6;    // the URL names another host than the expected one
constexpr std::uint32_t NUTILS_ERR_CONNECT = 7;             // no server answers at the URL's host and port
constexpr std::uint32_t NUTILS_ERR_TIMEOUT = 8;             // the connect or the whole exchange took too long
constexpr std::uint32_t NUTILS_ERR_TOO_LARGE = 9;           // the answer exceeds the size bound
constexpr std::uint32_t NUTILS_ERR_UNAUTHORIZED = 10;       // the server refused the credentials (401, 403)
constexpr std::uint32_t NUTILS_ERR_HTTP_STATUS = 11;        // any other status outside 200-299 (redirects too)
constexpr std::uint32_t NUTILS_ERR_EMPTY_ANSWER = 12;       // the server answered no bytes
constexpr std::uint32_t NUTILS_ERR_TRANSFER = 13;           // any other network or protocol failure
constexpr std::uint32_t NUTILS_ERR_CERTIFICATE = 14;        // the server's certificate or host name fails the check

// Parameter kinds of NUtils_SetHttpClientParam.
// NUTILS_HTTP_CREDENTIALS; the server's challenge picks digest or basic.
constexpr int NUTILS_HTTP_PARAM_CREDENTIALS = 1;
// No data: the exchanges are GET requests (the default).
constexpr int NUTILS_HTTP_PARAM_METHOD_GET = 2;
// std::uint32_t milliseconds, not 0: the connect time-out (default 10 s) and
// the time-out of a whole exchange (default 30 s).
constexpr int NUTILS_HTTP_PARAM_CONNECT_TIMEOUT = 3;
constexpr int NUTILS_HTTP_PARAM_TOTAL_TIMEOUT = 4;
// std::uint32_t bytes, not 0: the largest answer taken (default 16 MiB).
constexpr int NUTILS_HTTP_PARAM_MAX_ANSWER = 5;
// Host name or address as bytes (no NUL needed): the exchanges go only to
// URLs naming this host; a length of 0 lifts the restriction (the default).
constexpr int NUTILS_HTTP_PARAM_EXPECTED_HOST = 6;
// Path of a PEM file as bytes (no NUL needed): an https server's certificate
// must chain to one of the file's certificates alone; a length of 0 goes back
// to the system's store (the default). Certificates and host names are always
// verified: no parameter turns that off.
constexpr int NUTILS_HTTP_PARAM_CA_FILE = 7;

constexpr std::uint32_t NUTILS_HTTP_DEFAULT_CONNECT_TIMEOUT_MS = 10000;
constexpr std::uint32_t NUTILS_HTTP_DEFAULT_TOTAL_TIMEOUT_MS = 30000;
constexpr std::uint32_t NUTILS_HTTP_DEFAULT_MAX_ANSWER = 16u * 1024 * 1024;

// User name and password as bytes with their lengths; copied by the call.
struct NUTILS_HTTP_CREDENTIALS
{
    const char* userName;
    std::uint32_t userNameLength;
    const char* password;
    std::uint32_t passwordLength;
};

// Methods of an exchange; this library makes GET requests only.
constexpr std::uint8_t NUTILS_HTTP_METHOD_GET = 0;
constexpr std::uint8_t NUTILS_HTTP_METHOD_PUT = 1;
constexpr std::uint8_t NUTILS_HTTP_METHOD_POST = 2;
constexpr std::uint8_t NUTILS_HTTP_METHOD_DELETE = 3;

// One short-link exchange. The caller sets the URL (and leaves the method
// GET); the library fills in the answer, whose bytes belong to the client and
// stay valid until its next exchange or its destruction, and the server's
// HTTP status, also when the status fails the exchange (0 when no server
// answered).
struct NUTILS_HTTP_EXCHANGE
{
    const char* url;
    std::uint32_t urlLength;
    std::uint8_t method;
    std::uint8_t reserved1[3];
    const std::uint8_t* answer;
    std::uint32_t answerLength;
    std::uint32_t status;
    std::uint8_t reserved2[16];
};

static_assert(sizeof(NUTILS_HTTP_EXCHANGE) == 48 && offsetof(NUTILS_HTTP_EXCHANGE, url) == 0
                  && offsetof(NUTILS_HTTP_EXCHANGE, urlLength) == 8 && offsetof(NUTILS_HTTP_EXCHANGE, method) == 12
                  && offsetof(NUTILS_HTTP_EXCHANGE, answer) == 16 && offsetof(NUTILS_HTTP_EXCHANGE, answerLength) == 24
                  && offsetof(NUTILS_HTTP_EXCHANGE, status) == 28,
              "exchange record: 48 bytes, URL at 0 with its length at 8, method at 12, answer at 16 with its length "
              "at 24, status at 28");

// The client's handle, or -1.
int NUtils_CreateHttpClient();
// data and length as the kind asks (see NUTILS_HTTP_PARAM_*).
bool NUtils_SetHttpClientParam(int handle, int kind, const void* data, std::uint32_t length);
bool NUtils_HttpShortLinkExchange(int handle, NUTILS_HTTP_EXCHANGE* exchange);
bool NUtils_DestroyHttpClient(int handle);
// The code of the calling thread's last failing call of the HTTP client.
std::uint32_t NUtils_GetLastError();

// Asks the stream media server at address and port whether it accepts the
// client's security certificate, presenting the token; accepted receives the
// answer. Fails with NUTILS_ERR_CONNECT when no server answers there.
bool NUtils_SMSAuthProbe(const char* address, std::uint16_t port, const char* token, bool* accepted);
