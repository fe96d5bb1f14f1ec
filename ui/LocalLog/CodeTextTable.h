#pragma once

// The form of every vocabulary table: codes in strictly ascending order, each
// with its English source text, translated (context "QObject") at each look-up
// so that a change of language shows with the next call.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include <QString>

namespace com::detail {

struct CodeText
{
    std::int32_t code;
    const char* text;
};

template <typename Entry, std::size_t N>
constexpr bool IsAscending(const Entry (&table)[N])
{
    for (std::size_t i = 1; i < N; ++i) {
        if (table[i - 1].code >= table[i].code)
            return false;
    }
    return true;
}

// The entry of exactly code, or nullptr.
template <typename Entry, std::size_t N>
const Entry* FindCode(const Entry (&table)[N], std::int32_t code)
{
    const Entry* found = std::lower_bound(std::begin(table), std::end(table), code,
                                          [](const Entry& entry, std::int32_t wanted) { return entry.code < wanted; });
    return found != std::end(table) && found->code == code ? found : nullptr;
}

// The current language's text of source, or source itself.
QString Translate(const char* source);

// The translated text of code; a null QString when the table lacks it.
template <std::size_t N>
QString CodeToText(const CodeText (&table)[N], std::int32_t code)
{
    const CodeText* entry = FindCode(table, code);
    return entry ? Translate(entry->text) : QString();
}

// Reads a minor type with the function its major type indexes in byMajor;
// empty for a major type without one.
using MinorTypeText = QString (*)(int minor);
template <std::size_t N>
QString MinorTypeOf(const MinorTypeText (&byMajor)[N], int major, int minor)
{
    if (major < 0 || major >= int(N) || !byMajor[major])
        return QString();
    return byMajor[major](minor);
}

}  // namespace com::detail
