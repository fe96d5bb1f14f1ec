// libcurl, loaded when the first HTTP or SMTP transfer asks for it rather
// than when the client starts: it and the libraries it brings are a fifth of
// what the loader maps before main(). The functions below carry libcurl's own
// names and forward to the library's; without it they fail as libcurl does
// when it cannot be set up, and the failure is logged once.
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

#include "NuvexUtils/LibCurl.h"
#include "libFoundry/Log.h"

namespace {

constexpr char kLibCurlLogger[] = "NuvexUtils";
constexpr char kLibCurlName[] = "libcurl.so.4";

void* LibCurlHandle()
{
    static void* const handle = [] {
        void* opened = dlopen(kLibCurlName, RTLD_NOW | RTLD_LOCAL);
        if (!opened)
            FOUNDRY_LOG_ERROR(kLibCurlLogger, "%s cannot be loaded: %s; HTTP and SMTP transfers fail.", kLibCurlName, dlerror());
        return opened;
    }();
    return handle;
}

// The library's function of that name, looked up once per name.
template <class Function>
Function* LibCurlFunction(const char* name)
{
    void* handle = LibCurlHandle();
    void* found = handle ? dlsym(handle, name) : nullptr;
    if (handle && !found)
        FOUNDRY_LOG_ERROR(kLibCurlLogger, "%s has no %s.", kLibCurlName, name);
    return reinterpret_cast<Function*>(found);
}

#define CORVANE_LIBCURL(name) static auto* const real = LibCurlFunction<decltype(name)>(#name)

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    CORVANE_LIBCURL(curl_global_init);
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init()
{
    CORVANE_LIBCURL(curl_easy_init);
    return real ? real() : nullptr;
}

void curl_easy_cleanup(CURL* easy)
{
    CORVANE_LIBCURL(curl_easy_cleanup);
    if (real)
        real(easy);
}

// libcurl reads the one value after the option by the option's type, as here.
// In parentheses: curl.h may define both names as type-checking macros.
CURLcode(curl_easy_setopt)(CURL* easy, CURLoption option, ...)
{
    CORVANE_LIBCURL(curl_easy_setopt);
    if (!real)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = real(easy, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_OFF_T)
        code = real(easy, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_BLOB)
        code = real(easy, option, va_arg(values, curl_off_t));
    else
        code = real(easy, option, va_arg(values, void*));
    va_end(values);
    return code;
}

CURLcode curl_easy_perform(CURL* easy)
{
    CORVANE_LIBCURL(curl_easy_perform);
    return real ? real(easy) : CURLE_FAILED_INIT;
}

// Every piece of information is answered through one pointer.
CURLcode(curl_easy_getinfo)(CURL* easy, CURLINFO info, ...)
{
    CORVANE_LIBCURL(curl_easy_getinfo);
    if (!real)
        return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, info);
    const CURLcode code = real(easy, info, va_arg(values, void*));
    va_end(values);
    return code;
}

const char* curl_easy_strerror(CURLcode code)
{
    CORVANE_LIBCURL(curl_easy_strerror);
    return real ? real(code) : "libcurl is not loaded";
}

void curl_free(void* pointer)
{
    CORVANE_LIBCURL(curl_free);
    if (real)
        real(pointer);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    CORVANE_LIBCURL(curl_slist_append);
    return real ? real(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    CORVANE_LIBCURL(curl_slist_free_all);
    if (real)
        real(list);
}

CURLU* curl_url()
{
    CORVANE_LIBCURL(curl_url);
    return real ? real() : nullptr;
}

void curl_url_cleanup(CURLU* url)
{
    CORVANE_LIBCURL(curl_url_cleanup);
    if (real)
        real(url);
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** text, unsigned int flags)
{
    CORVANE_LIBCURL(curl_url_get);
    return real ? real(url, part, text, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* text, unsigned int flags)
{
    CORVANE_LIBCURL(curl_url_set);
    return real ? real(url, part, text, flags) : CURLUE_OUT_OF_MEMORY;
}

curl_mime* curl_mime_init(CURL* easy)
{
    CORVANE_LIBCURL(curl_mime_init);
    return real ? real(easy) : nullptr;
}

void curl_mime_free(curl_mime* mime)
{
    CORVANE_LIBCURL(curl_mime_free);
    if (real)
        real(mime);
}

curl_mimepart* curl_mime_addpart(curl_mime* mime)
{
    CORVANE_LIBCURL(curl_mime_addpart);
    return real ? real(mime) : nullptr;
}

CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t size)
{
    CORVANE_LIBCURL(curl_mime_data);
    return real ? real(part, data, size) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_type(curl_mimepart* part, const char* type)
{
    CORVANE_LIBCURL(curl_mime_type);
    return real ? real(part, type) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_encoder(curl_mimepart* part, const char* encoding)
{
    CORVANE_LIBCURL(curl_mime_encoder);
    return real ? real(part, encoding) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_filename(curl_mimepart* part, const char* name)
{
    CORVANE_LIBCURL(curl_mime_filename);
    return real ? real(part, name) : CURLE_FAILED_INIT;
}

}  // extern "C"

#undef CORVANE_LIBCURL

bool NuvexUtils::InitLibCurlOnce()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised;
}
