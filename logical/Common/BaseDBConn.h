#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "Rowkeep/SQLite3Conn.h"

namespace corvane {

// One of the client's databases, opened on first use from the data directory
// and shared by every thread. A missing database is created from its schema;
// one that is not a database any more is moved aside and created anew.
//
// A transaction belongs to the thread that began it: statements of other
// threads wait until it commits, so they never join it by accident.
// Transactions nest; only the outermost Begin and Commit reach the database.
class CBaseDBConn
{
public:
    explicit CBaseDBConn(std::string name);
    CBaseDBConn(const CBaseDBConn&) = delete;
    CBaseDBConn& operator=(const CBaseDBConn&) = delete;
    ~CBaseDBConn();

    const std::string& GetName() const { return m_name; }
    std::string GetFilePath() const;
    bool IsOpen() const;

    // Closes the database and opens it again from the current data directory.
    void Reopen();

    // Database errors are logged and give false; a query that fails leaves rs empty.
    bool Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params = {});
    bool Execute(const std::string& sql, Rowkeep::CSQLite3Recordset& rs);
    bool Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params, Rowkeep::CSQLite3Recordset& rs);

    // MAX(column) of a table, 0 when it is empty or cannot be read.
    std::int32_t QueryMax(const std::string& table, const std::string& column = "ID");

    void Begin();
    void Commit();

private:
    void Open();
    bool OpenFile(const std::string& path);
    bool IsReadable();
    void MoveAside(const std::string& path);
    void ApplySchema();
    void LogError(const Rowkeep::CSQlite3Error& error) const;

    const std::string m_name;
    Rowkeep::CSQLite3Conn m_conn;
    std::recursive_mutex m_mutex;
    std::thread::id m_transactionOwner;
    int m_transactionDepth = 0;
};

}  // namespace corvane
