#include "controller/DBOperation/DBCheckImpl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Rowkeep/SQLite3Conn.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"

namespace corvane {

namespace {

using corvane::loggers::kUpkeep;

enum class FileState
{
    Missing,
    Sound,
    NotADatabase,   // its header or schema cannot be read
    DamagedInside,  // readable, but the quick check finds faults
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("CDBCheckImpl", text);
}

using ConnectionGetter = CBaseDBConn* (*)();

template <class Connection>
CBaseDBConn* GetConnection()
{
    return Foundry::CSingleton<Connection>::Instance();
}

// How to reach the connection of a database, without making it yet (making
// it opens the file); null for a name that is no database of the client.
ConnectionGetter FindConnection(const std::string& name)
{
    if (name == kEntityDBName)
        return &GetConnection<CEntityDBConn>;
    if (name == kSystemDBName)
        return &GetConnection<CSystemDBConn>;
    if (name == kLocalDBName)
        return &GetConnection<CLocalDBConn>;
    return nullptr;
}

// Read only, so that looking at a damaged file never changes it.
FileState Inspect(const std::string& path)
{
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return FileState::Missing;
    Rowkeep::CSQLite3Conn conn;
    Rowkeep::CSQLite3Recordset rs;
    try {
        conn.Open(path, true, std::string());
        conn.Execute("SELECT COUNT(*) FROM sqlite_master", rs);
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Database %s cannot be read: %s", path.c_str(), error.Message().c_str());
        return FileState::NotADatabase;
    }
    std::string fault;
    try {
        conn.Execute("PRAGMA quick_check", rs);
        if (rs.GetString(0) != "ok")
            fault = rs.GetString(0);
    } catch (const Rowkeep::CSQlite3Error& error) {
        fault = error.Message();
    }
    if (fault.empty())
        return FileState::Sound;
    FOUNDRY_LOG_ERROR(kUpkeep, "Database %s fails its check: %s", path.c_str(), fault.c_str());
    return FileState::DamagedInside;
}

}  // namespace

std::vector<std::string> CDBCheckImpl::GetDBNames() const
{
    return {kEntityDBName, kSystemDBName, kLocalDBName};
}

int CDBCheckImpl::CheckDB(const std::string& name, QString& message)
{
    const QString shownName = QString::fromStdString(name);
    const ConnectionGetter connection = FindConnection(name);
    if (!connection) {
        message = Tr("The database %1 is not known.").arg(shownName);
        return CannotOpen;
    }
    // Where every connection keeps its database.
    const std::string path = CorvaGUIToolkit::GetTargetPath().toStdString() + name;
    const bool damagedInside = Inspect(path) == FileState::DamagedInside;
    // Opened again, also when it was open: the check is about the file as it
    // is now. A file that is no database is set aside as it opens.
    CBaseDBConn* conn = connection();
    conn->Reopen();
    if (damagedInside)
        conn->SetAsideDamaged();
    if (!conn->IsOpen() || Inspect(path) != FileState::Sound) {
        message = Tr("The database %1 cannot be opened.").arg(shownName);
        return CannotOpen;
    }
    return Usable;
}

}  // namespace corvane
