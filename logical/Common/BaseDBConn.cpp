#include "logical/Common/BaseDBConn.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CorvaGUIToolkit/TargetPath.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

static void InitSchemaResources()
{
    Q_INIT_RESOURCE(Schema);
}

namespace corvane {

namespace {

using corvane::loggers::kLogical;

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

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthersAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther | QFileDevice::ExeOther;

// Whether the file was open to other local users and has been closed to them.
bool TakeAwayOthersAccess(const QString& path)
{
    if (!QFileInfo::exists(path) || !(QFile::permissions(path) & kOthersAccess))
        return false;
    if (!QFile::setPermissions(path, kOwnerOnly)) {
        FOUNDRY_LOG_ERROR(kLogical, "%s cannot be made private to its owner.", qPrintable(path));
        return false;
    }
    return true;
}

// The System database holds the users' password digests, so no database is
// left readable by other local users. The journal that SQLite makes takes the
// database file's mode; one left over from an earlier run is closed too.
void KeepPrivate(const std::string& path, bool existed)
{
    const QString database = QString::fromStdString(path);
    const bool tightened = TakeAwayOthersAccess(database);
    TakeAwayOthersAccess(database + QStringLiteral("-journal"));
    if (tightened && existed)
        FOUNDRY_LOG_WARN(kLogical, "Database %s was readable by other users; it is now private to its owner.",
                         path.c_str());
}

}  // namespace

CBaseDBConn::CBaseDBConn(std::string name) : m_name(std::move(name))
{
    InitSchemaResources();
    Open();
}

CBaseDBConn::~CBaseDBConn() = default;

std::string CBaseDBConn::GetFilePath() const
{
    return CorvaGUIToolkit::GetTargetPath().toStdString() + m_name;
}

bool CBaseDBConn::IsOpen() const
{
    return m_conn.IsOpen();
}

void CBaseDBConn::Reopen()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Open();
}

void CBaseDBConn::Open()
{
    const std::string path = GetFilePath();
    if (!OpenFile(path))
        return;
    if (!IsReadable()) {
        MoveAside(path);
        if (!OpenFile(path))
            return;
    }
    ApplySchema();
}

bool CBaseDBConn::OpenFile(const std::string& path)
{
    const bool existed = QFileInfo::exists(QString::fromStdString(path));
    try {
        m_conn.Open(path, false, std::string());
        KeepPrivate(path, existed);
        return true;
    } catch (const Rowkeep::CSQlite3Error& error) {
        LogError(error);
        return false;
    }
}

// A file that is not a database, or whose header is damaged, fails here.
bool CBaseDBConn::IsReadable()
{
    Rowkeep::CSQLite3Recordset rs;
    return Execute("SELECT COUNT(*) FROM sqlite_master", rs);
}

// The damaged file is kept for the operator or a later repair; never deleted.
void CBaseDBConn::MoveAside(const std::string& path)
{
    const QString from = QString::fromStdString(path);
    const QString to =
        from + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (QFile::rename(from, to)) {
        FOUNDRY_LOG_ERROR(kLogical, "Database %s is damaged; it was moved to %s and a new one was created.",
                          path.c_str(), qPrintable(to));
    } else {
        FOUNDRY_LOG_ERROR(kLogical, "Database %s is damaged and could not be moved aside.", path.c_str());
    }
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
        m_conn.ExecuteScript(schema);
    } catch (const Rowkeep::CSQlite3Error& error) {
        LogError(error);
    }
}

bool CBaseDBConn::Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    try {
        return m_conn.Execute(sql, params);
    } catch (const Rowkeep::CSQlite3Error& error) {
        LogError(error);
        return false;
    }
}

bool CBaseDBConn::Execute(const std::string& sql, Rowkeep::CSQLite3Recordset& rs)
{
    return Execute(sql, Rowkeep::CSQLite3Params(), rs);
}

bool CBaseDBConn::Execute(const std::string& sql, const Rowkeep::CSQLite3Params& params, Rowkeep::CSQLite3Recordset& rs)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    try {
        return m_conn.Execute(sql, params, rs);
    } catch (const Rowkeep::CSQlite3Error& error) {
        rs = Rowkeep::CSQLite3Recordset();
        LogError(error);
        return false;
    }
}

std::int32_t CBaseDBConn::QueryMax(const std::string& table, const std::string& column)
{
    // Table and column names come from the sessions' own constants, never from input.
    Rowkeep::CSQLite3Recordset rs;
    Execute("SELECT MAX(" + column + ") FROM " + table, rs);
    return rs.GetInt(0);
}

void CBaseDBConn::Begin()
{
    m_mutex.lock();  // held until the matching Commit
    if (m_transactionDepth++ == 0) {
        m_transactionOwner = std::this_thread::get_id();
        m_conn.Begin();
    }
}

void CBaseDBConn::Commit()
{
    // Another thread's transaction makes this wait until it is over, and then fail.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_transactionDepth == 0 || m_transactionOwner != std::this_thread::get_id()) {
        FOUNDRY_LOG_ERROR(kLogical, "Commit on database %s without a transaction of this thread.", m_name.c_str());
        return;
    }
    if (--m_transactionDepth == 0) {
        m_conn.Commit();
        m_transactionOwner = std::thread::id();
    }
    m_mutex.unlock();  // the lock taken by the matching Begin
}

void CBaseDBConn::LogError(const Rowkeep::CSQlite3Error& error) const
{
    FOUNDRY_LOG_FATAL(kLogical, "data base error, error code: %d, error message: %s", error.Code(),
                      error.Message().c_str());
}

}  // namespace corvane
