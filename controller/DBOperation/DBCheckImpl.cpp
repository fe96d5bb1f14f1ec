#include "controller/DBOperation/DBCheckImpl.h"

#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/DirFileImportImplHelper.h"
#include "Migrix/DBUpdate.h"
#include "Rowkeep/SQLite3Conn.h"
#include "controller/DBOperation/EarlierVersion.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"

namespace corvane {

namespace {

using corvane::loggers::kUpkeep;

enum class DBCheckFileState
{
    Missing,
    Sound,
    NotADatabase,   // its header or schema cannot be read
    DamagedInside,  // readable, but the quick check finds faults
};

QString DBCheckTr(const char* text)
{
    return QCoreApplication::translate("CDBCheckImpl", text);
}

using DBCheckConnectionGetter = CBaseDBConn* (*)();

template <class Connection>
CBaseDBConn* DBCheckConnection()
{
    return Foundry::CSingleton<Connection>::Instance();
}

// Read only, so that looking at a damaged file never changes it.
DBCheckFileState DBCheckInspect(const std::string& path)
{
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return DBCheckFileState::Missing;
    Rowkeep::CSQLite3Conn conn;
    Rowkeep::CSQLite3Recordset rs;
    try {
        conn.Open(path, true, std::string());
        conn.Execute("SELECT COUNT(*) FROM sqlite_master", rs);
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Database %s cannot be read: %s", path.c_str(), error.Message().c_str());
        return DBCheckFileState::NotADatabase;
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
        return DBCheckFileState::Sound;
    FOUNDRY_LOG_ERROR(kUpkeep, "Database %s fails its check: %s", path.c_str(), fault.c_str());
    return DBCheckFileState::DamagedInside;
}

}  // namespace

CDBCheckImpl::CDBCheckImpl() = default;

CDBCheckImpl::~CDBCheckImpl() = default;

bool CDBCheckImpl::CheckDBExisted()
{
    const QString directory = CorvaGUIToolkit::GetTargetPath();
    if (!CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(m_strErrorMsg, directory + QStringLiteral("NetSys.db"), true))
        return false;
    // In this order; reached through a getter, since making a connection opens its file.
    const std::pair<const char*, DBCheckConnectionGetter> databases[] = {
        {kEntityDBName, &DBCheckConnection<CEntityDBConn>},
        {kSystemDBName, &DBCheckConnection<CSystemDBConn>},
        {kLocalDBName, &DBCheckConnection<CLocalDBConn>},
    };
    for (const auto& [name, connection] : databases) {
        if (!CheckSingleDBExisted(m_strErrorMsg, name) || !OpenDatabase(name, connection))
            return false;
    }
    if (!CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(m_strErrorMsg,
                                                              directory + QStringLiteral("ResourceSys.db"), true))
        return false;
    // Together with the databases an import handed over, which refer to them.
    Dataloom::CDirFileImportImplHelper::TakeOverPictures();
    return true;
}

QString CDBCheckImpl::GetLastErrorMsg() const
{
    return m_strErrorMsg;
}

bool CDBCheckImpl::DBUpdate(QString& message, const std::string& source, const std::string& target) const
{
    Migrix::CDBUpdate update;
    if (update.ImportData(source, target))
        return true;
    message = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}

bool CDBCheckImpl::OpenDatabase(const std::string& name, DBCheckConnectionGetter connection)
{
    // Where every connection keeps its database.
    const std::string path = CorvaGUIToolkit::GetTargetPath().toStdString() + name;
    const DBCheckFileState found = DBCheckInspect(path);
    // Opened again, also when it was open: the check is about the file as it
    // is now. A file that is no database is set aside as it opens.
    CBaseDBConn* conn = connection();
    conn->Reopen();
    if (found == DBCheckFileState::DamagedInside)
        conn->SetAsideDamaged();
    // A sound file stays the one it was; any other is looked at again as it now is.
    if (!conn->IsOpen() || (found != DBCheckFileState::Sound && DBCheckInspect(path) != DBCheckFileState::Sound)) {
        m_strErrorMsg = DBCheckTr("The database %1 cannot be opened.").arg(QString::fromStdString(name));
        return false;
    }
    return true;
}

}  // namespace corvane
