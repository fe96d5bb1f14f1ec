#include "controller/DBOperation/DBFileCheck.h"

#include <mutex>
#include <utility>

#include <QFileInfo>
#include <QString>

#include "Rowkeep/SQLite3Conn.h"

namespace corvane {

namespace {

std::mutex g_stepHookMutex;
DBFileCheckStepHook g_stepHook;

void RunCheckStatement(Rowkeep::CSQLite3Conn& conn, const std::string& path, const std::string& sql,
                       Rowkeep::CSQLite3Recordset& rs)
{
    DBFileCheckStepHook hook;
    {
        std::lock_guard<std::mutex> lock(g_stepHookMutex);
        hook = g_stepHook;
    }
    if (hook)
        hook(path, sql);
    conn.Execute(sql, rs);
}

}  // namespace

DBFileCheckResult CheckDatabaseFile(const std::string& path)
{
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return {DBFileState::Missing, {}};
    Rowkeep::CSQLite3Conn conn;
    Rowkeep::CSQLite3Recordset rs;
    // What a failure says of the file, by the step that failed; a held file,
    // at whichever step, only that another program has it.
    DBFileState failed = DBFileState::NotADatabase;
    try {
        conn.Open(path, true, std::string());
        RunCheckStatement(conn, path, "SELECT COUNT(*) FROM sqlite_master", rs);
        failed = DBFileState::DamagedInside;
        RunCheckStatement(conn, path, "PRAGMA quick_check", rs);
    } catch (const Rowkeep::CSQlite3Error& error) {
        return {Rowkeep::IsHeld(error.Code()) ? DBFileState::Held : failed, error.Message()};
    }
    const std::string found = rs.GetString(0);
    if (found != "ok")
        return {DBFileState::DamagedInside, found};
    return {DBFileState::Sound, {}};
}

void SetDBFileCheckStepHook(DBFileCheckStepHook hook)
{
    std::lock_guard<std::mutex> lock(g_stepHookMutex);
    g_stepHook = std::move(hook);
}

}  // namespace corvane
