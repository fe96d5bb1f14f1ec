#include "Migrix/EarlierLayout.h"

#include <filesystem>
#include <limits>

#include "Migrix/NetSysDBVersion.h"
#include "Rowkeep/SQLite3Conn.h"

namespace Migrix {

namespace {

std::uint64_t ReadVersionRecord(Rowkeep::CSQLite3Conn& conn, const char* kind, std::string& error)
{
    Rowkeep::CSQLite3Recordset rs;
    conn.Execute("SELECT Major, Minor, Build, Revision FROM Version WHERE Kind = ?", {kind}, rs);
    if (rs.IsEOF()) {
        error = std::string("No version record of kind ") + kind + ".";
        return 0;
    }
    std::array<std::uint16_t, 4> parts{};
    for (int column = 0; column < 4; ++column) {
        const std::int64_t value = rs.GetInt64(column);
        if (value < 0 || value > std::numeric_limits<std::uint16_t>::max()) {
            error = "The version record is out of range.";
            return 0;
        }
        parts[column] = static_cast<std::uint16_t>(value);
    }
    return CNetSysDBVersion(parts[0], parts[1], parts[2], parts[3]).Packed();
}

bool PassesQuickCheck(Rowkeep::CSQLite3Conn& conn, std::string& error)
{
    std::string fault;
    try {
        Rowkeep::CSQLite3Recordset rs;
        conn.Execute("PRAGMA quick_check", rs);
        if (rs.GetString(0) == "ok")
            return true;
        fault = rs.GetString(0);
    } catch (const Rowkeep::CSQlite3Error& failure) {
        fault = failure.Message();
    }
    error = "The database is damaged: " + fault;
    return false;
}

}  // namespace

std::uint64_t ReadEarlierVersion(const std::string& path, const char* kind, bool checkIntegrity, std::string& error)
{
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        error = "The database file does not exist: " + path;
        return 0;
    }
    try {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(path, true, std::string());
        if (checkIntegrity && !PassesQuickCheck(conn, error))
            return 0;
        return ReadVersionRecord(conn, kind, error);
    } catch (const Rowkeep::CSQlite3Error& failure) {
        error = "The version of " + path + " cannot be read: " + failure.Message();
        return 0;
    }
}

bool AcceptEarlierSource(const std::string& source, const std::string& target, const char* kind, std::string& error)
{
    std::string why;
    const std::uint64_t sourceVersion = ReadEarlierVersion(source, kind, false, why);
    if (sourceVersion == 0) {
        error = std::string("The source is no earlier ") + kind + " database: " + why;
        return false;
    }
    const std::uint64_t targetVersion = ReadEarlierVersion(target, kind, false, why);
    if (targetVersion == 0) {
        error = std::string("The target is no earlier ") + kind + " database: " + why;
        return false;
    }
    if (CNetSysDBVersion(sourceVersion) > CNetSysDBVersion(targetVersion)) {
        error = "The source version " + CNetSysDBVersion(sourceVersion).ToString() + " is newer than the target's " +
                CNetSysDBVersion(targetVersion).ToString() + ".";
        return false;
    }
    return true;
}

}  // namespace Migrix
