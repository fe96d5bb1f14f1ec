#pragma once

#include <string>
#include <vector>

namespace corvane::details {

// The numeric addresses of a host name in the resolver's order, each once:
// IPv4 as dotted decimal, IPv6 as eight groups of four lower-case hex digits
// with none left out. Empty for an empty name, and when the lookup fails
// (the last error is then the runtime's code, kind 6).
std::vector<std::string> GetAddressByName(const std::string& name);

}  // namespace corvane::details
