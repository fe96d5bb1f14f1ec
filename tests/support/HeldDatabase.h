#pragma once

#include <sqlite3.h>

#include <QString>

#include "Rowkeep/SQLite3Conn.h"

namespace corvane::test {

// Another program's connection to a database file, holding it locked (an
// exclusive transaction) while it lives: no other connection reads or
// writes the file meanwhile.
class HeldDatabase
{
public:
    explicit HeldDatabase(const QString& path)
    {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        m_bHeld = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~HeldDatabase() { sqlite3_close(m_db); }
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

    bool IsHeld() const { return m_bHeld; }

private:
    sqlite3* m_db = nullptr;
    bool m_bHeld = false;
};

// The connections opened while it lives wait for a held file no longer
// than a test should.
class ShortBusyTimeout
{
public:
    ShortBusyTimeout() { Rowkeep::CSQLite3Conn::SetBusyTimeout(20); }
    ~ShortBusyTimeout() { Rowkeep::CSQLite3Conn::SetBusyTimeout(Rowkeep::CSQLite3Conn::kDefaultBusyTimeoutMs); }
    ShortBusyTimeout(const ShortBusyTimeout&) = delete;
    ShortBusyTimeout& operator=(const ShortBusyTimeout&) = delete;
};

}  // namespace corvane::test
