#include "libFoundry/StringUtil.h"

#include <algorithm>
#include <cstring>

namespace Foundry::StringUtil {

namespace {

// -1 for a character that is not a hexadecimal digit.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsInvalidNameChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr;
}

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string StringReplace(const std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    std::string result;
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start).append(to);
        start = found + from.size();
    }
    return result.append(text, start, std::string::npos);
}

std::vector<std::string> SplitString(const std::string& text, const std::string& separator)
{
    if (separator.empty())
        return {text};
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, start)) {
        parts.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool HexString2Value(const char* text, unsigned char* out, std::size_t outSize)
{
    if (!text || !out)
        return false;
    const std::size_t length = std::strlen(text);
    if (length % 2 != 0 || length / 2 > outSize)
        return false;
    if (!std::all_of(text, text + length, [](char c) { return HexDigitValue(c) >= 0; }))
        return false;
    for (std::size_t i = 0; i < length / 2; ++i)
        out[i] = static_cast<unsigned char>(HexDigitValue(text[2 * i]) * 16 + HexDigitValue(text[2 * i + 1]));
    return true;
}

std::string StringEraseInvalidChar(const std::string& text)
{
    std::string result = text;
    result.erase(std::remove_if(result.begin(), result.end(), IsInvalidNameChar), result.end());
    return result;
}

std::string Utf8Truncate(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    return std::string(Utf8Prefix(text, maxBytes));
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // The first byte left out continues the character before it: leave that
    // character out too.
    std::size_t cut = maxBytes;
    while (cut > 0 && IsUtf8Continuation(text[cut]))
        --cut;
    return text.substr(0, cut);
}

}  // namespace Foundry::StringUtil
