#pragma once

#include <string>
#include <vector>

struct addrinfo;

// 1 when text is a numeric IPv4 (dotted decimal) or IPv6 address, else -1 with
// the last error EINVAL. address, when not null, must hold 16 bytes: it
// receives the address in network order, 4 bytes for IPv4 and 16 for IPv6.
int KPX_InetPton(const char* text, void* address);

// getaddrinfo: 0 with *result the list to free with KPX_FreeAddressInfo, or
// the EAI_ error with *result null. The last error is then errno for
// EAI_SYSTEM, else the (negative) EAI_ code itself. A null result is EAI_SYSTEM
// with EINVAL.
int KPX_GetAddressInfo(const char* name, const char* service, const struct addrinfo* hints,
                       struct addrinfo** result);

void KPX_FreeAddressInfo(struct addrinfo* list);

// The numeric address text ("127.0.0.1", "::1") of each IPv4 and IPv6 entry of
// the list, in list order; entries of other families are skipped, repeated
// addresses (one per socket type) are kept.
std::vector<std::string> KPX_GetAddressStrings(const struct addrinfo* list);
