#pragma once

#include <cstddef>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Foundry::StringUtil {

// Replaces every occurrence of `from`, left to right; replacements are not
// searched again. An empty `from` leaves the text unchanged.
std::string StringReplace(const std::string& text, const std::string& from, const std::string& to);

// Splits at every separator, keeping empty parts: "" gives one empty part,
// "a,,b" three. An empty separator gives the whole text as the one part.
std::vector<std::string> SplitString(const std::string& text, const std::string& separator);

// The pieces between separators, in text order, converted as an input stream
// reads a T: duplicates kept, empty pieces skipped. For an int, leading white
// space is skipped, reading stops at the first character that cannot continue
// the number, a value beyond the range becomes the nearest limit and a piece
// without a number gives 0. SplitString<int>("1,,-3,x", ',') is {1, -3, 0}.
template <class T>
std::vector<T> SplitString(const std::string& text, char separator)
{
    std::vector<T> values;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start) {
            std::istringstream piece(text.substr(start, end - start));
            piece.imbue(std::locale::classic());
            T value{};
            piece >> value;
            values.push_back(value);
        }
        start = end + 1;
    }
    return values;
}

// Clears text, then writes the values as a stream does, joined by separator,
// with none after the last: {1, 3} and ',' give "1,3", no values "".
template <class T>
void JoinString(std::string& text, const std::vector<T>& values, char separator)
{
    std::ostringstream joined;
    joined.imbue(std::locale::classic());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            joined << separator;
        joined << values[i];
    }
    text = joined.str();
}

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
// The same prefix without a copy: a view into `text`.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace Foundry::StringUtil
