#include "KPX/Network.h"

#include "KPX/LastError.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>

using KPX::details::SetLastError;

int KPX_InetPton(const char* text, void* address)
{
    if (!text)
        return KPX::details::Fail(EINVAL);
    unsigned char bytes[sizeof(in6_addr)];
    for (const int family : {AF_INET, AF_INET6}) {
        if (::inet_pton(family, text, bytes) == 1) {
            if (address)
                std::memcpy(address, bytes, family == AF_INET ? sizeof(in_addr) : sizeof(in6_addr));
            return 1;
        }
    }
    return KPX::details::Fail(EINVAL);
}

int KPX_GetAddressInfo(const char* name, const char* service, const struct addrinfo* hints,
                       struct addrinfo** result)
{
    if (!result) {
        SetLastError(EINVAL);
        return EAI_SYSTEM;
    }
    const int error = ::getaddrinfo(name, service, hints, result);
    if (error == 0)
        return 0;
    // The list is unspecified after a failure; callers test it for null.
    *result = nullptr;
    SetLastError(error == EAI_SYSTEM ? errno : error);
    return error;
}

void KPX_FreeAddressInfo(struct addrinfo* list)
{
    if (list)
        ::freeaddrinfo(list);
}

std::vector<std::string> KPX_GetAddressStrings(const struct addrinfo* list)
{
    std::vector<std::string> texts;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET && entry->ai_family != AF_INET6)
            continue;
        char text[NI_MAXHOST];
        if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            texts.emplace_back(text);
    }
    return texts;
}
