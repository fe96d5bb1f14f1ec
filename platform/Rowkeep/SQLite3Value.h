#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3_stmt;

namespace Rowkeep {

// One value bound to a `?` placeholder. The constructors are implicit so that
// a parameter list reads {id, name, nullptr}; every integer type is stored as
// a 64-bit integer (an unsigned value above INT64_MAX keeps its 64 bits).
class CSQLite3Value
{
public:
    CSQLite3Value(int value) : m_value(static_cast<std::int64_t>(value)) {}
    CSQLite3Value(unsigned int value) : m_value(static_cast<std::int64_t>(value)) {}
    CSQLite3Value(long value) : m_value(static_cast<std::int64_t>(value)) {}
    CSQLite3Value(unsigned long value) : m_value(static_cast<std::int64_t>(value)) {}
    CSQLite3Value(long long value) : m_value(static_cast<std::int64_t>(value)) {}
    CSQLite3Value(unsigned long long value) : m_value(static_cast<std::int64_t>(value)) {}
    CSQLite3Value(bool value) : m_value(static_cast<std::int64_t>(value ? 1 : 0)) {}
    CSQLite3Value(double value) : m_value(value) {}
    // A null pointer binds NULL rather than being read as text.
    CSQLite3Value(const char* text);
    CSQLite3Value(std::string text) : m_value(std::move(text)) {}
    CSQLite3Value(std::nullptr_t) : m_value(nullptr) {}

    // Text the caller keeps alive until the statement has run: bound without
    // a copy of its own, for rows written many times a second.
    static CSQLite3Value Borrowed(std::string_view text) { return CSQLite3Value(BorrowedText{text}); }

    // Binds the value to the 1-based placeholder `index`; returns SQLite's
    // result code. A text is bound without a copy: the value must stay until
    // the statement has run, and the statement must not step again before
    // its placeholders are bound anew.
    int BindTo(sqlite3_stmt* statement, int index) const;

    struct BorrowedText
    {
        std::string_view text;
    };

private:
    explicit CSQLite3Value(BorrowedText text) : m_value(text) {}

    std::variant<std::nullptr_t, std::int64_t, double, std::string, BorrowedText> m_value;
};

using CSQLite3Params = std::vector<CSQLite3Value>;

}  // namespace Rowkeep
