#include "logical/Common/BaseDBConn.h"

#include <sqlite3.h>

#include <set>
#include <utility>

#include <QDir>
#include <QFile>

#include "CorvaGUIToolkit/TargetPath.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"
#include "libFoundry/SetAsideDatabases.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/PrivateFiles.h"

static void InitSchemaResources()
{
    Q_INIT_RESOURCE(Schema);
}

namespace corvane {

namespace {

using corvane::loggers::kLogical;

// SQLite's result code of the last statement this thread ran through a connection.
thread_local int t_lastStatementResult = SQLITE_OK;

// Faults of the file or of the machine rather than of the statement.
bool MayPass(int result)
{
    switch (result & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_NOTADB:
            return true;
        default:
            return false;
    }
}

// A database's schema is every .sql file of its folder, in name order.
std::string ReadSchema(const std::string& name)
{
    const QDir folder(QStringLiteral(":/schema/") + QString::fromStdString(name));
    std::string schema;
    for (const QString& fileName : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(fileName));
        if (file.open(QIODevice::ReadOnly))
            schema += file.readAll().toStdString() + "\n";
    }
    return schema;
}

std::mutex g_madeMutex;
std::set<std::string> g_made;

}  // namespace

CBaseDBConn::CBaseDBConn(std::string name, std::optional<Writer> told)
    : m_name(std::move(name)), m_told(told), m_conn(std::make_unique<Rowkeep::CSQLite3Conn>())
{
    InitSchemaResources();
    Open();
    std::lock_guard<std::mutex> lock(g_madeMutex);
    g_made.insert(m_name);
}

bool CBaseDBConn::IsMade(const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_madeMutex);
    return g_made.count(name) > 0;
}

CBaseDBConn::~CBaseDBConn() = default;

std::string CBaseDBConn::GetFilePath() const
{
    return CorvaGUIToolkit::GetTargetPath().toStdString() + m_name;
}

bool CBaseDBConn::IsOpen() const
{
    return m_conn->IsOpen();
}

void CBaseDBConn::Reopen()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Open();
}

void CBaseDBConn::SetAsideDamaged()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ReplaceDamaged();
}

void CBaseDBConn::Open()
{
    m_path = GetFilePath();
    if (OpenFile(*m_conn, m_path))
        TakeChecked(Check(*m_conn));
}

// A sound file, or one whose check could not tell, keeps its rows.
void CBaseDBConn::TakeChecked(FileState state)
{
    if (state == FileState::Damaged)
        ReplaceDamaged();
    else
        ApplySchema();
}

bool CBaseDBConn::OpenFile(Rowkeep::CSQLite3Conn& conn, const std::string& path)
{
    ++m_nOpenings;
    // The System database holds the users' password digests.
    PrivateFiles::PrepareDatabase(QString::fromStdString(path));
    try {
        conn.Open(path, false, std::string());
        return true;
    } catch (const Rowkeep::CSQlite3Error& error) {
        LogError(error);
        return false;
    }
}

// A file that is not a database, or whose header is damaged, fails here.
// Damage further inside is found by the statements that reach it. Any other
// error (the file busy, an I/O error) says nothing about the file.
CBaseDBConn::FileState CBaseDBConn::Check(Rowkeep::CSQLite3Conn& conn) const
{
    Rowkeep::CSQLite3Recordset rs;
    try {
        conn.Execute("SELECT COUNT(*) FROM sqlite_master", rs);
        return FileState::Sound;
    } catch (const Rowkeep::CSQlite3Error& error) {
        LogError(error);
        return error.IsDamage() ? FileState::Damaged : FileState::Unknown;
    }
}

// Closed first: SQLite then settles the damaged file's journal into it (a
// transaction still open is rolled back), so that nothing of it is left to be
// played back into the new database, and nothing is written to it once moved.
void CBaseDBConn::ReplaceDamaged()
{
    LoseTransaction(SQLITE_CORRUPT);
    m_conn->Close();
    MoveAside();
    if (OpenFile(*m_conn, m_path))
        ApplySchema();
}

// The damaged file is kept for the operator or a later repair; never deleted.
void CBaseDBConn::MoveAside()
{
    const QString from = QString::fromStdString(m_path);
    const QString to = QString::fromStdString(Foundry::FileUtil::DamagedName(from.toStdString()));
    if (!QFile::rename(from, to)) {
        FOUNDRY_LOG_ERROR(kLogical, "Database %s is damaged and could not be moved aside.", m_path.c_str());
        return;
    }
    FOUNDRY_LOG_ERROR(kLogical, "Database %s is damaged; it was moved to %s and a new one was created.", m_path.c_str(),
                      qUtf8Printable(to));
    Foundry::CSetAsideDatabases::Add({m_name, to.toStdString()});
}

// Creates what is missing; the schema only holds CREATE ... IF NOT EXISTS, so
// existing tables and their rows are left as they are.
void CBaseDBConn::ApplySchema()
{
    const std::string schema = ReadSchema(m_name);
    if (schema.empty()) {
        FOUNDRY_LOG_WARN(kLogical, "No schema for database %s.", m_name.c_str());
        return;
    }
    try {
        m_conn->ExecuteScript(schema);
    } catch (const Rowkeep::CSQlite3Error& error) {
        LogError(error);
    }
}

// A statement that finds the file damaged has it set aside at once, so that
// nothing more is written into it.
template <class Statement>
bool CBaseDBConn::Run(Statement&& statement)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    try {
        statement();
        t_lastStatementResult = SQLITE_OK;
        return true;
    } catch (const Rowkeep::CSQlite3Error& error) {
        t_lastStatementResult = error.Code();
        LogError(error);
        if (error.IsDamage())
            ReplaceDamaged();
        return false;
    }
}

bool CBaseDBConn::Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params)
{
    return Write([&] { m_conn->Execute(sql, params); });
}

bool CBaseDBConn::Execute(const std::string& sql, Rowkeep::CSQLite3Recordset& rs)
{
    return Execute(sql, Rowkeep::CSQLite3Params(), rs);
}

bool CBaseDBConn::Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params, Rowkeep::CSQLite3Recordset& rs)
{
    // The connection empties rs before it runs the query.
    return Run([&] { m_conn->Execute(sql, params, rs); });
}

bool CBaseDBConn::Execute(const Rowkeep::CSQLite3Statement& statement, const Rowkeep::CSQLite3Params& params)
{
    return Write([&] { m_conn->Execute(statement, params); });
}

// A lost transaction's later writes are refused: they would go in one by
// one, or into the file that replaced a damaged one, outside the
// transaction whose Commit then gives false.
template <class Statement>
bool CBaseDBConn::Write(Statement&& statement)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_transactionDepth > 0 && m_bTransactionLost) {
        t_lastStatementResult = m_lostWriteResult;
        FOUNDRY_LOG_ERROR(kLogical, "A write to database %s was refused: its transaction was lost (%s).",
                          m_name.c_str(), sqlite3_errstr(m_lostWriteResult));
        return false;
    }
    RegainWrites();
    return TellWrite(Run(std::forward<Statement>(statement)));
}

bool CBaseDBConn::Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params,
                          const Rowkeep::CSQLite3Conn::RowReader& read)
{
    return Run([&] { m_conn->Execute(sql, params, read); });
}

bool CBaseDBConn::LastFailureMayPass()
{
    return MayPass(t_lastStatementResult);
}

std::string CBaseDBConn::LastDiskFailure()
{
    return Rowkeep::IsDiskFault(t_lastStatementResult) ? sqlite3_errstr(t_lastStatementResult) : std::string();
}

CBaseDBConn::WriteMark CBaseDBConn::GetWriteMark()
{
    std::array<std::int64_t, 3> database{};
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Unreadable, the mark counts as a new opening each time.
    if (!Run([&] { database = m_conn->WriteMark(); }))
        ++m_nOpenings;
    return {m_nOpenings, database[0], database[1], database[2]};
}

std::int32_t CBaseDBConn::QueryMax(const std::string& table, const std::string& column)
{
    // Table and column names come from the sessions' own constants, never from input.
    Rowkeep::CSQLite3Recordset rs;
    Execute("SELECT MAX(" + column + ") FROM " + table, rs);
    return rs.GetInt(0);
}

bool CBaseDBConn::Begin()
{
    m_mutex.lock();  // held until the matching Commit
    RegainWrites();
    if (m_transactionDepth++ > 0)
        return !m_bTransactionLost;
    m_transactionOwner = std::this_thread::get_id();
    if (m_conn->Begin())
        return true;
    FOUNDRY_LOG_ERROR(kLogical, "No transaction could be opened on database %s.", m_name.c_str());
    // A connection whose file could not be opened has no code of its own.
    t_lastStatementResult = m_conn->IsOpen() ? m_conn->LastErrorCode() : SQLITE_CANTOPEN;
    LoseTransaction(t_lastStatementResult);
    return TellWrite(false);
}

bool CBaseDBConn::Commit()
{
    // Another thread's transaction makes this wait until it is over, and then fail.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_transactionDepth == 0 || m_transactionOwner != std::this_thread::get_id()) {
        FOUNDRY_LOG_ERROR(kLogical, "Commit on database %s without a transaction of this thread.", m_name.c_str());
        return false;
    }
    const bool kept = --m_transactionDepth > 0 ? !m_bTransactionLost : EndTransaction();
    m_mutex.unlock();  // the lock taken by the matching Begin
    return kept;
}

// The outermost commit. A transaction that fails to commit is rolled back
// unless SQLite has done so already, so the database is as before it.
bool CBaseDBConn::EndTransaction()
{
    m_transactionOwner = std::thread::id();
    if (std::exchange(m_bTransactionLost, false)) {
        if (m_conn->InTransaction())
            m_conn->Rollback();
        // What lost it is the reason the commit gives.
        if (const int fault = std::exchange(m_lostWriteResult, SQLITE_OK); fault != SQLITE_OK)
            t_lastStatementResult = fault;
        FOUNDRY_LOG_ERROR(kLogical, "A transaction on database %s did not reach it whole.", m_name.c_str());
        return false;
    }
    if (m_conn->Commit()) {
        t_lastStatementResult = SQLITE_OK;
        return TellWrite(true);
    }
    t_lastStatementResult = m_conn->LastErrorCode();
    if (m_conn->InTransaction())
        m_conn->Rollback();
    FOUNDRY_LOG_ERROR(kLogical, "Commit on database %s failed; the transaction was rolled back.", m_name.c_str());
    return TellWrite(false);
}

// A file the system gave for reading only when it was opened is opened
// again once it can be written, so that what was kept meanwhile goes in
// without a restart. Never inside a transaction. The file open now stays
// until the new connection to it is sound; one that fails to open, or whose
// check cannot tell, is dropped, and the next write tries again.
void CBaseDBConn::RegainWrites()
{
    if (m_transactionDepth > 0 || !m_conn->CanReopenForWriting())
        return;
    FOUNDRY_LOG_INFO(kLogical, "Database %s can be written again; it is opened anew for writing.", m_name.c_str());
    auto fresh = std::make_unique<Rowkeep::CSQLite3Conn>();
    if (!OpenFile(*fresh, m_path))
        return;
    const FileState state = Check(*fresh);
    if (state == FileState::Unknown) {
        FOUNDRY_LOG_WARN(kLogical, "Database %s stays open for reading only until it can be checked.", m_name.c_str());
        return;
    }
    m_conn = std::move(fresh);
    TakeChecked(state);
}

// After a write, or a commit, that went in or not: the disk takes the
// connection's writes while one outside a transaction goes in, and takes
// none once one fails on it; a transaction with a write the disk did not
// take is lost. Gives written back.
bool CBaseDBConn::TellWrite(bool written)
{
    if (!written && LastFailureMayPass())
        LoseTransaction(t_lastStatementResult);
    if (!m_told)
        return written;
    if (!written) {
        const std::string reason = NotWrittenReason();
        if (!reason.empty())
            Foundry::CDataFolderWrites::Tell(*m_told, false, reason);
    } else if (m_transactionDepth == 0) {
        Foundry::CDataFolderWrites::Tell(*m_told, true);
    }
    return written;
}

// The disk's reason, or another program holding the file past the busy
// timeout: either keeps every write out until it ends. A locked file is
// the operator's to free as a full disk is.
std::string CBaseDBConn::NotWrittenReason() const
{
    if (Rowkeep::IsBusy(t_lastStatementResult))
        return "another program holds the " + m_name + " database";
    return LastDiskFailure();
}

// The transaction open now, if any, keeps none of its changes: SQLite may
// have rolled it back, it may never have begun, or its file was set aside.
// Its first reason stays until its outermost Commit.
void CBaseDBConn::LoseTransaction(int result)
{
    if (m_transactionDepth == 0 || m_bTransactionLost)
        return;
    m_bTransactionLost = true;
    m_lostWriteResult = result;
}

void CBaseDBConn::LogError(const Rowkeep::CSQlite3Error& error) const
{
    FOUNDRY_LOG_FATAL(kLogical, "data base error, error code: %d, error message: %s", error.Code(),
                      error.Message().c_str());
}

}  // namespace corvane
