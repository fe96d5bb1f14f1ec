#pragma once

#include "Rowkeep/SQLite3Recordset.h"
#include "Rowkeep/SQLite3Row.h"
#include "Rowkeep/SQLite3Value.h"
#include "Rowkeep/SQlite3Error.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct sqlite3;

namespace Rowkeep {

// One SQLite database connection in serialised mode. Once open it may be
// shared by any number of threads: each statement runs whole under the
// connection's own mutex, so its error message is never another thread's.
// Open and the destructor must not race with other calls. Every value goes
// into a statement as a bound parameter, never as formatted text. Prepared
// statements are kept and reused for the same text, so a statement run again
// and again (an insert per row) is parsed only once.
//
// The database key is held in memory for the connections opened after it is
// set. The system's SQLite has no encryption, so the files are not encrypted
// at rest: a keyed connection reads and writes its file as any other, and no
// key, wrong or missing, can change, truncate or rewrite a database.
// The text of a statement run again and again (an insert per row): a
// connection finds the statement it prepared for it by a number of its own,
// without hashing or comparing the text. Each object has a number no other
// object of the process had.
class CSQLite3Statement
{
public:
    explicit CSQLite3Statement(std::string sql);

    const std::string& Sql() const { return m_sql; }
    std::uint64_t Id() const { return m_id; }

private:
    std::string m_sql;
    std::uint64_t m_id;
};

class CSQLite3Conn
{
public:
    CSQLite3Conn();
    ~CSQLite3Conn();
    CSQLite3Conn(const CSQLite3Conn&) = delete;
    CSQLite3Conn& operator=(const CSQLite3Conn&) = delete;

    static std::string LibraryVersion();

    // How long a statement of the connections opened from now on waits for
    // a file another connection holds before it fails busy.
    static constexpr int kDefaultBusyTimeoutMs = 5000;
    static void SetBusyTimeout(int milliseconds);

    // The key of the connections opened from now on (empty: none); those
    // already open keep theirs. Kept in memory only, wiped when replaced and
    // at exit; never logged or written anywhere.
    static void SetStaticKey(const std::string& key);

    // Opens (creating it unless readOnly) the database at path, with the named
    // VFS or the default one when vfs is empty; an open database is closed
    // first. Throws CSQlite3Error on failure and stays closed.
    void Open(const std::string& path, bool readOnly, const std::string& vfs);
    bool IsOpen() const;
    // Whether a key was set when this connection was opened.
    bool IsKeyed() const;
    // Whether the database, opened for writing, got its file for reading only
    // (SQLite opens it so when the system refuses to let it be written) and
    // the file can be written now: opened again, it would take writes.
    bool CanReopenForWriting() const;
    // Whether its file is open for reading only, as asked or as the system gave it.
    bool IsReadOnly() const;
    // Closes the database, rolling back a transaction still open; nothing
    // when it is not open. Must not race with other calls, like Open.
    void Close();

    // One statement; rows it returns are dropped. The record-set forms leave
    // the rows in rs, on the first; rs is emptied first, so a failed query
    // leaves no rows. All throw CSQlite3Error on any database error (including
    // a connection that is not open, a parameter count that does not match
    // the placeholders, or text holding more than one statement).
    bool Execute(const std::string& sql);
    bool Execute(const std::string& sql, const CSQLite3Params& params);
    bool Execute(const std::string& sql, CSQLite3Recordset& rs);
    bool Execute(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rs);
    bool Execute(const CSQLite3Statement& statement, const CSQLite3Params& params);
    // Hands each row to `read` as the query reaches it, under the connection's
    // mutex; the rows before a failure have been read. Throws as the others.
    using RowReader = std::function<void(const CSQLite3Row&)>;
    bool Execute(const std::string& sql, const CSQLite3Params& params, const RowReader& read);

    // Several statements without parameters, such as a schema file. Those
    // before a failing statement stay done. Throws CSQlite3Error on failure.
    bool ExecuteScript(const std::string& sql);

    // Of the last statement run on this connection by any thread; 0 when closed.
    std::int64_t LastInsertRowID() const;
    int Changes() const;
    // Moves on with every row this connection writes, every commit of another
    // connection to the file and every change of the schema: while it stays,
    // what was read stays as stored. Zeros when closed.
    std::array<std::int64_t, 3> WriteMark() const;

    // A transaction of the whole connection: statements of other threads in
    // between join it. These log failures instead of throwing.
    bool Begin() const;
    bool Commit() const;
    bool Rollback() const;
    // SQLite's extended result code right after one of these failed; 0 when closed.
    int LastErrorCode() const;
    // Whether a transaction is open: after a failed COMMIT it may still be,
    // or SQLite may have rolled it back already.
    bool InTransaction() const;

private:
    class CStatementCache;

    // id: that of a CSQLite3Statement holding sql, 0 to find the statement by its text.
    // Each row is handed to onRow; without it the rows are dropped.
    void Run(const std::string& sql, std::uint64_t id, const CSQLite3Params& params,
             const std::function<void(sqlite3_stmt*)>& onRow) const;
    bool RunQuietly(const char* sql) const;
    void RequireOpen() const;

    sqlite3* m_pDb = nullptr;
    bool m_bReadOnly = false;
    bool m_bKeyed = false;
    // Used only under the database's own mutex.
    const std::unique_ptr<CStatementCache> m_pStatements;
};

}  // namespace Rowkeep
