#include "Rowkeep/SQLite3Value.h"

#include <sqlite3.h>

namespace Rowkeep {

namespace {

struct Binder
{
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    // With its length, so that embedded zero bytes are kept.
    int operator()(const std::string& text) const { return Text(text); }
    int operator()(const CSQLite3Value::BorrowedText& borrowed) const { return Text(borrowed.text); }

    // A view without data would bind NULL: an empty text stays a text. The
    // value outlives the statement's run, and each run binds every
    // placeholder afresh before it steps, so SQLite reads the text where it
    // is instead of copying it into a buffer of its own.
    int Text(std::string_view text) const
    {
        const char* data = text.data() != nullptr ? text.data() : "";
        return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

}  // namespace

CSQLite3Value::CSQLite3Value(const char* text)
{
    if (text != nullptr)
        m_value = std::string(text);
}

int CSQLite3Value::BindTo(sqlite3_stmt* statement, int index) const
{
    return std::visit(Binder{statement, index}, m_value);
}

}  // namespace Rowkeep
