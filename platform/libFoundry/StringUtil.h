#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Foundry::StringUtil {

// Replaces every occurrence of `from`, left to right; replacements are not
// searched again. An empty `from` leaves the text unchanged.
std::string StringReplace(const std::string& text, const std::string& from, const std::string& to);

// Splits at every separator, keeping empty parts: "" gives one empty part,
// "a,,b" three. An empty separator gives the whole text as the one part.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator);

// Converts hexadecimal text (two digits per byte, either case) into `out`.
// False, with `out` untouched, for a null pointer, an odd length, a
// non-hexadecimal character or more bytes than `outSize`.
bool HexString2Value(const char* text, unsigned char* out, std::size_t outSize);

// Removes what may not stand in a resource name: control characters and
// \ / : * ? " < > |. UTF-8 multibyte characters stay intact.
std::string StringEraseInvalidChar(const std::string& text);

// The longest prefix of at most `maxBytes` bytes that does not cut a UTF-8
// character in half.
std::string Utf8Truncate(const std::string& text, std::size_t maxBytes);

}  // namespace Foundry::StringUtil
