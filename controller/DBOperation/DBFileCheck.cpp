#include "controller/DBOperation/DBFileCheck.h"

#include <QFileInfo>
#include <QString>

#include "Rowkeep/SQLite3Conn.h"

namespace corvane {

DBFileCheckResult CheckDatabaseFile(const std::string& path)
{
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return {DBFileState::Missing, {}};
    Rowkeep::CSQLite3Conn conn;
    Rowkeep::CSQLite3Recordset rs;
    try {
        conn.Open(path, true, std::string());
        conn.Execute("SELECT COUNT(*) FROM sqlite_master", rs);
    } catch (const Rowkeep::CSQlite3Error& error) {
        return {Rowkeep::IsBusy(error.Code()) ? DBFileState::Held : DBFileState::NotADatabase, error.Message()};
    }
    std::string fault;
    try {
        conn.Execute("PRAGMA quick_check", rs);
        if (rs.GetString(0) != "ok")
            fault = rs.GetString(0);
    } catch (const Rowkeep::CSQlite3Error& error) {
        fault = error.Message();
    }
    return {fault.empty() ? DBFileState::Sound : DBFileState::DamagedInside, fault};
}

}  // namespace corvane
