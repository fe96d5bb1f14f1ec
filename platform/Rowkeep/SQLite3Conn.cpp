#include "Rowkeep/SQLite3Conn.h"

#include "libFoundry/Log.h"

#include <openssl/crypto.h>
#include <sqlite3.h>

#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace Rowkeep {

// Owned by the statement cache's members, so outside the file-local names.
struct StatementFinalizer
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

namespace {

// How long a statement waits for a file another connection holds.
std::atomic<int> g_busyTimeoutMs{CSQLite3Conn::kDefaultBusyTimeoutMs};
const char kLogger[] = "Rowkeep";

// The one database key of the process. Its bytes are wiped before they are
// replaced and when the process ends, so no freed memory keeps them.
class StaticKey
{
public:
    static StaticKey& Instance()
    {
        static StaticKey key;
        return key;
    }
    StaticKey(const StaticKey&) = delete;
    StaticKey& operator=(const StaticKey&) = delete;

    void Set(const std::string& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Wipe();
        m_key = key;
    }

    bool IsSet() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_key.empty();
    }

private:
    StaticKey() = default;
    ~StaticKey() { Wipe(); }

    void Wipe()
    {
        OPENSSL_cleanse(&m_key[0], m_key.size());
        m_key.clear();
    }

    mutable std::mutex m_mutex;
    std::string m_key;
};

// Holds the connection's own (recursive) mutex, so that no other thread's
// statement runs between a call and the reading of its error.
class DbMutexLock
{
public:
    explicit DbMutexLock(sqlite3* db) : m_mutex(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(m_mutex); }
    ~DbMutexLock() { sqlite3_mutex_leave(m_mutex); }
    DbMutexLock(const DbMutexLock&) = delete;
    DbMutexLock& operator=(const DbMutexLock&) = delete;

private:
    sqlite3_mutex* m_mutex;
};

struct SqliteFree
{
    void operator()(char* text) const { sqlite3_free(text); }
};

CSQlite3Error LastError(sqlite3* db)
{
    return CSQlite3Error(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

StatementPtr Prepare(sqlite3* db, const std::string& sql, const char** tail)
{
    // Beyond INT_MAX bytes the text is read up to its terminating zero.
    const int length = sql.size() < static_cast<std::size_t>(INT_MAX) ? static_cast<int>(sql.size()) : -1;
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), length, &statement, tail);
    StatementPtr owned(statement);
    if (rc != SQLITE_OK)
        throw LastError(db);
    return owned;
}

// Only one statement may run per call: anything after it would otherwise be
// dropped without a word. Blanks, semicolons and comments are allowed.
void RequireNothingAfter(sqlite3* db, const std::string& sql, const char* tail)
{
    const std::string rest = sql.substr(static_cast<std::size_t>(tail - sql.c_str()));
    if (rest.find_first_not_of(" \t\r\n;") == std::string::npos)
        return;
    sqlite3_stmt* next = nullptr;
    const int rc = sqlite3_prepare_v2(db, rest.c_str(), -1, &next, nullptr);
    const bool hasStatement = next != nullptr;
    sqlite3_finalize(next);
    if (rc != SQLITE_OK || hasStatement)
        throw CSQlite3Error(SQLITE_ERROR, "more than one statement in: " + sql);
}

void BindAll(sqlite3* db, sqlite3_stmt* statement, const CSQLite3Params& params)
{
    const int expected = sqlite3_bind_parameter_count(statement);
    if (static_cast<std::size_t>(expected) != params.size()) {
        throw CSQlite3Error(SQLITE_RANGE, "the statement takes " + std::to_string(expected) + " parameters but " +
                                              std::to_string(params.size()) + " were given");
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].BindTo(statement, static_cast<int>(i) + 1) != SQLITE_OK)
            throw LastError(db);
    }
}

// Numbers of CSQLite3Statement objects; 0 stands for none.
std::atomic<std::uint64_t> g_lastStatementId{0};

}  // namespace

CSQLite3Statement::CSQLite3Statement(std::string sql) : m_sql(std::move(sql)), m_id(++g_lastStatementId) {}

// Statements prepared before, by their text or their CSQLite3Statement's number. A statement is lent to one run
// at a time and reset when it comes back, so a kept statement holds no lock
// on the database; a run that finds its statement lent out (a nested call)
// prepares one of its own.
class CSQLite3Conn::CStatementCache
{
public:
    // Enough for the statements a client runs again and again; beyond it one
    // kept statement makes room for the next.
    static constexpr std::size_t kCapacity = 64;

    class CLease
    {
    public:
        CLease(sqlite3_stmt* statement, bool* lent, StatementPtr owned)
            : m_pStatement(statement), m_pLent(lent), m_owned(std::move(owned))
        {
        }
        CLease(const CLease&) = delete;
        CLease& operator=(const CLease&) = delete;
        ~CLease()
        {
            if (m_pStatement == nullptr)
                return;
            // The bindings stay: they point at texts of a run that is over,
            // and the next run binds every value afresh before it steps.
            sqlite3_reset(m_pStatement);
            if (m_pLent != nullptr)
                *m_pLent = false;
        }

        sqlite3_stmt* Get() const { return m_pStatement; }

    private:
        sqlite3_stmt* m_pStatement;
        bool* m_pLent;
        StatementPtr m_owned;  // a statement not kept, finalized with the lease
    };

    // The kept statement for the text (or the statement number id, when not
    // 0), else a new one, kept when there is room. Null for text without a
    // statement; throws when it does not prepare.
    CLease Lend(sqlite3* db, const std::string& sql, std::uint64_t id)
    {
        const auto found = m_statements.find(Key{id, id != 0 ? std::string_view() : std::string_view(sql)});
        if (found != m_statements.end() && !found->second.lent) {
            found->second.lent = true;
            return CLease(found->second.statement.get(), &found->second.lent, nullptr);
        }
        const char* tail = nullptr;
        StatementPtr statement = Prepare(db, sql, &tail);
        if (!statement)
            return CLease(nullptr, nullptr, nullptr);
        RequireNothingAfter(db, sql, tail);
        if (found != m_statements.end() || !MakeRoom()) {
            sqlite3_stmt* own = statement.get();
            return CLease(own, nullptr, std::move(statement));
        }
        // A key by text views the entry's own copy of it.
        auto text = id != 0 ? nullptr : std::make_unique<const std::string>(sql);
        const Key key{id, text ? std::string_view(*text) : std::string_view()};
        Entry& entry = m_statements[key];
        entry.text = std::move(text);
        entry.statement = std::move(statement);
        entry.lent = true;
        return CLease(entry.statement.get(), &entry.lent, nullptr);
    }

    void Clear() { m_statements.clear(); }

private:
    struct Key
    {
        std::uint64_t id;
        std::string_view text;  // when id is 0
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const
        {
            return key.id != 0 ? std::hash<std::uint64_t>()(key.id) : std::hash<std::string_view>()(key.text);
        }
    };
    struct KeyEqual
    {
        bool operator()(const Key& a, const Key& b) const { return a.id == b.id && (a.id != 0 || a.text == b.text); }
    };
    struct Entry
    {
        std::unique_ptr<const std::string> text;
        StatementPtr statement;
        bool lent = false;
    };

    // False when every kept statement is lent out.
    bool MakeRoom()
    {
        if (m_statements.size() < kCapacity)
            return true;
        for (auto entry = m_statements.begin(); entry != m_statements.end(); ++entry) {
            if (!entry->second.lent) {
                m_statements.erase(entry);
                return true;
            }
        }
        return false;
    }

    std::unordered_map<Key, Entry, KeyHash, KeyEqual> m_statements;
};

CSQLite3Conn::CSQLite3Conn() : m_pStatements(std::make_unique<CStatementCache>()) {}

CSQLite3Conn::~CSQLite3Conn()
{
    Close();
}

void CSQLite3Conn::Close()
{
    m_pStatements->Clear();
    sqlite3_close_v2(m_pDb);
    m_pDb = nullptr;
}

std::string CSQLite3Conn::LibraryVersion()
{
    return sqlite3_libversion();
}

void CSQLite3Conn::SetStaticKey(const std::string& key)
{
    StaticKey::Instance().Set(key);
    if (key.empty())
        FOUNDRY_LOG_WARN(kLogger, "No database key is set");
    else
        FOUNDRY_LOG_INFO(kLogger, "Database key set; this SQLite does not encrypt the database files");
}

void CSQLite3Conn::SetBusyTimeout(int milliseconds)
{
    g_busyTimeoutMs = milliseconds;
}

void CSQLite3Conn::Open(const std::string& path, bool readOnly, const std::string& vfs)
{
    Close();

    const int access = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_FULLMUTEX | access, vfs.empty() ? nullptr : vfs.c_str());
    if (rc != SQLITE_OK) {
        const int code = db != nullptr ? sqlite3_extended_errcode(db) : rc;
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw CSQlite3Error(code, message + " (" + path + ")");
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, g_busyTimeoutMs.load());
    m_pDb = db;
    m_bReadOnly = readOnly;
    m_bKeyed = StaticKey::Instance().IsSet();
}

bool CSQLite3Conn::IsOpen() const
{
    return m_pDb != nullptr;
}

bool CSQLite3Conn::IsKeyed() const
{
    return IsOpen() && m_bKeyed;
}

bool CSQLite3Conn::IsReadOnly() const
{
    if (!IsOpen())
        return false;
    DbMutexLock lock(m_pDb);
    return sqlite3_db_readonly(m_pDb, "main") == 1;
}

bool CSQLite3Conn::CanReopenForWriting() const
{
    if (!IsOpen() || m_bReadOnly)
        return false;
    DbMutexLock lock(m_pDb);
    if (sqlite3_db_readonly(m_pDb, "main") != 1)
        return false;
    // Asked of the file system the connection opened its file through.
    sqlite3_vfs* vfs = nullptr;
    if (sqlite3_file_control(m_pDb, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) != SQLITE_OK || vfs == nullptr)
        return false;
    int writable = 0;
    return vfs->xAccess(vfs, sqlite3_db_filename(m_pDb, "main"), SQLITE_ACCESS_READWRITE, &writable) == SQLITE_OK &&
           writable != 0;
}

bool CSQLite3Conn::Execute(const std::string& sql)
{
    return Execute(sql, CSQLite3Params());
}

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLite3Params& params)
{
    Run(sql, 0, params, {});
    return true;
}

bool CSQLite3Conn::Execute(const std::string& sql, CSQLite3Recordset& rs)
{
    return Execute(sql, CSQLite3Params(), rs);
}

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLite3Params& params, CSQLite3Recordset& rs)
{
    rs = CSQLite3Recordset();
    CSQLite3Recordset rows;
    Run(sql, 0, params, [&rows](sqlite3_stmt* statement) { rows.AppendRow(statement); });
    rs = std::move(rows);
    return true;
}

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLite3Params& params, const RowReader& read)
{
    Run(sql, 0, params, [&read](sqlite3_stmt* statement) { read(CSQLite3Row(statement)); });
    return true;
}

bool CSQLite3Conn::Execute(const CSQLite3Statement& statement, const CSQLite3Params& params)
{
    Run(statement.Sql(), statement.Id(), params, {});
    return true;
}

bool CSQLite3Conn::ExecuteScript(const std::string& sql)
{
    RequireOpen();
    DbMutexLock lock(m_pDb);
    char* rawMessage = nullptr;
    const int rc = sqlite3_exec(m_pDb, sql.c_str(), nullptr, nullptr, &rawMessage);
    const std::unique_ptr<char, SqliteFree> message(rawMessage);
    if (rc != SQLITE_OK)
        throw CSQlite3Error(sqlite3_extended_errcode(m_pDb), message ? message.get() : sqlite3_errstr(rc));
    return true;
}

std::int64_t CSQLite3Conn::LastInsertRowID() const
{
    if (!IsOpen())
        return 0;
    DbMutexLock lock(m_pDb);
    return sqlite3_last_insert_rowid(m_pDb);
}

int CSQLite3Conn::Changes() const
{
    if (!IsOpen())
        return 0;
    DbMutexLock lock(m_pDb);
    return sqlite3_changes(m_pDb);
}

std::array<std::int64_t, 3> CSQLite3Conn::WriteMark() const
{
    if (!IsOpen())
        return {};
    DbMutexLock lock(m_pDb);
    CSQLite3Recordset versions;
    Run("SELECT data_version, schema_version FROM pragma_data_version, pragma_schema_version", 0, CSQLite3Params(),
        [&versions](sqlite3_stmt* statement) { versions.AppendRow(statement); });
    return {sqlite3_total_changes64(m_pDb), versions.GetInt64(0), versions.GetInt64(1)};
}

bool CSQLite3Conn::Begin() const
{
    // Taking the write lock at once waits out other writers with the busy
    // timeout instead of failing half-way through the transaction.
    return RunQuietly(m_bReadOnly ? "BEGIN" : "BEGIN IMMEDIATE");
}

bool CSQLite3Conn::Commit() const
{
    return RunQuietly("COMMIT");
}

bool CSQLite3Conn::Rollback() const
{
    return RunQuietly("ROLLBACK");
}

int CSQLite3Conn::LastErrorCode() const
{
    return IsOpen() ? sqlite3_extended_errcode(m_pDb) : 0;
}

bool CSQLite3Conn::InTransaction() const
{
    return IsOpen() && sqlite3_get_autocommit(m_pDb) == 0;
}

void CSQLite3Conn::Run(const std::string& sql, std::uint64_t id, const CSQLite3Params& params,
                       const std::function<void(sqlite3_stmt*)>& onRow) const
{
    RequireOpen();
    DbMutexLock lock(m_pDb);
    const CStatementCache::CLease lease = m_pStatements->Lend(m_pDb, sql, id);
    sqlite3_stmt* statement = lease.Get();
    if (statement == nullptr)
        return;  // nothing but blanks or comments
    BindAll(m_pDb, statement, params);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (onRow)
            onRow(statement);
    }
    if (rc != SQLITE_DONE)
        throw LastError(m_pDb);
}

bool CSQLite3Conn::RunQuietly(const char* sql) const
{
    try {
        Run(sql, 0, CSQLite3Params(), {});
        return true;
    } catch (const CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLogger, "%s failed, error code: %d, error message: %s", sql, error.Code(), error.what());
        return false;
    }
}

void CSQLite3Conn::RequireOpen() const
{
    if (!IsOpen())
        throw CSQlite3Error(SQLITE_MISUSE, "database is not open");
}

}  // namespace Rowkeep
