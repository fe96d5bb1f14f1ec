#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The file rules every store of the site follows: a missing file is an empty
// store, a damaged one is renamed aside and logged, never overwritten, and a
// write replaces the file whole through a private (600) temporary beside it,
// so that a crash leaves the old store or the new one.
namespace Json {
class Value;
}

namespace simsite {
namespace store_file {

enum class Read
{
    Missing,
    Read,
    Unreadable,
};

// The whole file into text.
Read ReadWhole(const std::string& path, std::string& text);
// Parses a store document { "format", "version", list: [...] } into root; an
// empty text when it is one of that format and version, else what is wrong.
std::string ParseDocument(const std::string& text, const char* format, int version, const char* list,
                          Json::Value& root);
// Renames the damaged file to a free "<path>.damaged[-N]" and logs why and
// what the devices do now; false when it cannot be renamed.
bool PutAside(const std::string& path, const char* what, const std::string& reason);
// Writes text through "<path>.new" and renames it over the file; false,
// logged, when it cannot: the old file then stays.
bool Replace(const std::string& path, const char* what, const std::string& text);

// Whether JSON carries the bytes unchanged (UTF-8 only: the writer puts
// U+FFFD for what it cannot read).
bool JsonCarries(const std::string& text);
std::string ToHex(const std::uint8_t* bytes, std::size_t count);
// Lays hex.size() / 2 bytes out from bytes; false when hex is not an even
// run of hexadecimal digits.
bool FromHex(const std::string& hex, std::uint8_t* bytes);

}  // namespace store_file
}  // namespace simsite
