#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Rowkeep/SQLite3Conn.h"
#include "libFoundry/DataFolderWrites.h"

namespace corvane {

// One of the client's databases, opened on first use from the data directory
// and shared by every thread. A missing database is created from its schema.
// A file found damaged (one that is not a database any more when it opens,
// or one a statement finds damaged inside) is kept aside under a dated name,
// a new, empty database takes its place, and CSetAsideDatabases lists it for
// the operator.
//
// A transaction belongs to the thread that began it: statements of other
// threads wait until it commits, so they never join it by accident.
// Transactions nest; only the outermost Begin and Commit reach the database.
class CBaseDBConn
{
public:
    using Writer = Foundry::CDataFolderWrites::Writer;

    // With a writer, the data directory's watch hears from the connection
    // itself when the disk takes none of its statements, and when a write
    // goes in again.
    explicit CBaseDBConn(std::string name, std::optional<Writer> told = std::nullopt);
    CBaseDBConn(const CBaseDBConn&) = delete;
    CBaseDBConn& operator=(const CBaseDBConn&) = delete;
    ~CBaseDBConn();

    // Whether a connection to the database of this name has been made in
    // this process; one made has opened its file as it was then.
    static bool IsMade(const std::string& name);

    const std::string& GetName() const { return m_name; }
    std::string GetFilePath() const;
    bool IsOpen() const;

    // Closes the database and opens it again from the current data directory.
    // A file the system gave for reading only is opened again by the next
    // write, or Begin, outside a transaction once it can be written; until
    // that reopening succeeds, the file stays open for reading as it was.
    // Only damage has a file set aside, never a busy file or an I/O error.
    void Reopen();
    // Keeps the open file aside as damaged and goes on with a new, empty
    // database in its place; a transaction still open is lost (its Commit
    // gives false).
    void SetAsideDamaged();

    // Database errors are logged and give false; a query that fails leaves rs empty.
    bool Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params = {});
    bool Execute(const std::string& sql, Rowkeep::CSQLite3Recordset& rs);
    bool Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params, Rowkeep::CSQLite3Recordset& rs);
    bool Execute(const Rowkeep::CSQLite3Statement& statement, const Rowkeep::CSQLite3Params& params);
    // Each row to `read` as the query reaches it; false when the query failed part-way.
    bool Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params,
                 const Rowkeep::CSQLite3Conn::RowReader& read);

    // Whether the last statement this thread ran through any connection
    // failed for a reason outside the statement itself: a full disk, an I/O
    // error, a file locked or read-only, a damaged file (set aside by then).
    // Running it again later may succeed. False after a statement that
    // succeeded or that was refused for what it says (a constraint, a typo).
    static bool LastFailureMayPass();
    // SQLite's reason when that statement, or the last commit, failed because
    // the disk took no write (full, read-only, an I/O error, a file that
    // cannot be made); empty otherwise.
    static std::string LastDiskFailure();

    // Moves on with every write to the database through any connection and
    // every reopening: while it stays, what was read stays as stored. A mark
    // that cannot be read is never equal to another.
    using WriteMark = std::array<std::int64_t, 4>;
    WriteMark GetWriteMark();

    // MAX(column) of a table, 0 when it is empty or cannot be read.
    std::int32_t QueryMax(const std::string& table, const std::string& column = "ID");

    // False when the transaction could not be opened (another program holds
    // the file past the busy timeout, say): it is lost, as one whose write
    // the disk did not take.
    bool Begin();
    // Whether the outermost transaction reached the database whole. One that
    // does not commit is rolled back, so none of its changes stay, and so is
    // one with a write that failed for a reason outside the statement (a
    // read-only file, a full disk); one that could not be opened, or whose
    // file was set aside as damaged, did not keep its changes together
    // either. All of them give false, with a log. A statement refused for
    // what it says (a constraint) leaves the transaction as it was. Once a
    // transaction is lost (a write failed for a reason outside the
    // statement, it could not begin, its file was set aside), its later
    // writes are refused, with a log, up to this Commit; reads still run.
    // An inner Commit gives false only when the transaction is already lost.
    bool Commit();

private:
    // What the open check found: damage is set aside; an error that says
    // nothing about the file (busy, an I/O error) leaves it as it is.
    enum class FileState
    {
        Sound,
        Damaged,
        Unknown,
    };

    template <class Statement>
    bool Run(Statement&& statement);
    template <class Statement>
    bool Write(Statement&& statement);
    void Open();
    bool OpenFile(Rowkeep::CSQLite3Conn& conn, const std::string& path);
    FileState Check(Rowkeep::CSQLite3Conn& conn) const;
    void TakeChecked(FileState state);
    void ReplaceDamaged();
    void MoveAside();
    void ApplySchema();
    bool EndTransaction();
    void RegainWrites();
    bool TellWrite(bool written);
    std::string NotWrittenReason() const;
    void LoseTransaction(int result);
    void LogError(const Rowkeep::CSQlite3Error& error) const;

    const std::string m_name;
    const std::optional<Writer> m_told;
    std::string m_path;                             // of the file open now
    std::unique_ptr<Rowkeep::CSQLite3Conn> m_conn;  // replaced whole when a reopen for writing succeeds
    std::recursive_mutex m_mutex;
    std::thread::id m_transactionOwner;
    int m_transactionDepth = 0;
    bool m_bTransactionLost = false;
    int m_lostWriteResult = 0;  // SQLite's code for what lost it
    std::int64_t m_nOpenings = 0;
};

}  // namespace corvane
