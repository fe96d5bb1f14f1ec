#include "Rowkeep/FileCheck.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include "Rowkeep/SQLite3Conn.h"

namespace Rowkeep {

namespace {

std::mutex g_stepHookMutex;
FileCheckStepHook g_stepHook;

void RunCheckStatement(CSQLite3Conn& conn, const std::string& path, const std::string& sql, CSQLite3Recordset& rs)
{
    FileCheckStepHook hook;
    {
        std::lock_guard<std::mutex> lock(g_stepHookMutex);
        hook = g_stepHook;
    }
    if (hook)
        hook(path, sql);
    conn.Execute(sql, rs);
}

// What a failure at a step says of the file: damage only when SQLite finds
// the file damaged; a busy file, a disk fault or a lack of memory leave it
// untold.
FileFound FailedAs(const CSQlite3Error& error, FileFound damaged)
{
    if (IsHeld(error.Code()))
        return FileFound::Held;
    return IsDamage(error.Code()) ? damaged : FileFound::Unreadable;
}

}  // namespace

FileCheck CheckFile(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0)
        return {errno == ENOENT ? FileFound::Missing : FileFound::Unreadable, std::strerror(errno)};
    // Opening a named pipe would wait for a writer.
    if (!S_ISREG(status.st_mode))
        return {FileFound::NotADatabase, "no file"};
    CSQLite3Conn conn;
    CSQLite3Recordset rs;
    FileFound damaged = FileFound::NotADatabase;
    try {
        conn.Open(path, true, std::string());
        RunCheckStatement(conn, path, "SELECT COUNT(*) FROM sqlite_master", rs);
        damaged = FileFound::DamagedInside;
        RunCheckStatement(conn, path, "PRAGMA quick_check", rs);
    } catch (const CSQlite3Error& error) {
        return {FailedAs(error, damaged), error.Message()};
    }
    const std::string found = rs.GetString(0);
    if (found != "ok")
        return {FileFound::DamagedInside, found};
    return {FileFound::Sound, {}};
}

void SetFileCheckStepHook(FileCheckStepHook hook)
{
    std::lock_guard<std::mutex> lock(g_stepHookMutex);
    g_stepHook = std::move(hook);
}

}  // namespace Rowkeep
