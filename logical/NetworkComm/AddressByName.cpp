#include "logical/NetworkComm/AddressByName.h"

#include <algorithm>
#include <cstdio>

#include <netdb.h>
#include <netinet/in.h>

#include "KPX/Network.h"
#include "KPX/Utils.h"
#include "libFoundry/Error.h"

namespace corvane::details {

namespace {

std::string IPv4Text(const sockaddr_in& address)
{
    const auto* b = reinterpret_cast<const unsigned char*>(&address.sin_addr);
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
    return text;
}

std::string IPv6Text(const sockaddr_in6& address)
{
    const auto* b = reinterpret_cast<const unsigned char*>(&address.sin6_addr);
    char text[40];
    std::snprintf(text, sizeof text, "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

}  // namespace

std::vector<std::string> GetAddressByName(const std::string& name)
{
    if (name.empty())
        return {};
    addrinfo* list = nullptr;
    if (KPX_GetAddressInfo(name.c_str(), nullptr, nullptr, &list) != 0) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceKPX, KPX_GetLastError()});
        return {};
    }
    std::vector<std::string> texts;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        std::string text;
        if (entry->ai_family == AF_INET)
            text = IPv4Text(*reinterpret_cast<const sockaddr_in*>(entry->ai_addr));
        else if (entry->ai_family == AF_INET6)
            text = IPv6Text(*reinterpret_cast<const sockaddr_in6*>(entry->ai_addr));
        // The resolver lists an address once per socket type; one text is enough.
        if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end())
            texts.push_back(text);
    }
    KPX_FreeAddressInfo(list);
    return texts;
}

}  // namespace corvane::details
