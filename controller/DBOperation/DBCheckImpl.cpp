#include "controller/DBOperation/DBCheckImpl.h"

#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/HandOver.h"
#include "Migrix/DBUpdate.h"
#include "controller/DBOperation/DBCheckAhead.h"
#include "controller/DBOperation/DBFileCheck.h"
#include "controller/DBOperation/EarlierVersion.h"
#include "controller/DBOperation/OwnPlaces.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/PublicInterface/EventLinkageDB.h"

namespace corvane {

namespace {

using corvane::loggers::kUpkeep;

QString DBCheckTr(const char* text)
{
    return QCoreApplication::translate("CDBCheckImpl", text);
}

using DBCheckConnectionGetter = CBaseDBConn* (*)(const std::string& name);

// The connection opened on the file as it is now: one made here has just
// opened it, one made before opens it again.
template <class Connection>
CBaseDBConn* DBCheckConnection(const std::string& name)
{
    const bool made = CBaseDBConn::IsMade(name);
    CBaseDBConn* conn = Foundry::CSingleton<Connection>::Instance();
    if (made)
        conn->Reopen();
    return conn;
}

DBFileCheckResult DBCheckInspect(const std::string& path)
{
    const DBFileCheckResult found = CheckDatabaseFile(path);
    if (found.state == DBFileState::NotADatabase)
        FOUNDRY_LOG_ERROR(kUpkeep, "Database %s cannot be read: %s", path.c_str(), found.fault.c_str());
    else if (found.state == DBFileState::DamagedInside)
        FOUNDRY_LOG_ERROR(kUpkeep, "Database %s fails its check: %s", path.c_str(), found.fault.c_str());
    else if (found.state == DBFileState::Held)
        FOUNDRY_LOG_ERROR(kUpkeep, "Database %s is held by another program: %s", path.c_str(), found.fault.c_str());
    else if (found.state == DBFileState::Unreadable)
        FOUNDRY_LOG_ERROR(kUpkeep, "Database %s could not be checked and is left as it is: %s", path.c_str(),
                          found.fault.c_str());
    return found;
}

// In this order; reached through a getter, since making a connection opens its file.
const std::pair<const char*, DBCheckConnectionGetter> kDBCheckDatabases[] = {
    {kEntityDBName, &DBCheckConnection<CEntityDBConn>},
    {kSystemDBName, &DBCheckConnection<CSystemDBConn>},
    {kLocalDBName, &DBCheckConnection<CLocalDBConn>},
};

CDBCheckAhead* DBCheckAhead()
{
    return Foundry::CSingleton<CDBCheckAhead>::Instance();
}

}  // namespace

void CDBCheckImpl::StartCheckAhead()
{
    std::vector<std::string> paths;
    for (const auto& database : kDBCheckDatabases)
        paths.push_back(CorvaGUIToolkit::GetTargetPath().toStdString() + database.first);
    DBCheckAhead()->Start(std::move(paths));
}

void CDBCheckImpl::DropCheckAhead()
{
    DBCheckAhead()->Drop();
}

CDBCheckImpl::CDBCheckImpl() = default;

CDBCheckImpl::~CDBCheckImpl() = default;

void CDBCheckImpl::SetProfileMerge(CHandOverTake::ProfileMerge merge)
{
    m_profileMerge = std::move(merge);
}

bool CDBCheckImpl::CheckDBExisted()
{
    const QString directory = CorvaGUIToolkit::GetTargetPath();
    if (!UpgradeEarlier(directory + QStringLiteral("NetSys.db"), &CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB) ||
        !TakeHandOver())
        return false;
    for (const auto& [name, connection] : kDBCheckDatabases) {
        if (!CheckSingleDBExisted(m_strErrorMsg, name) || !OpenDatabase(name, connection))
            return false;
    }
    // The device plug-ins open it themselves, later.
    return CheckSingleDBExisted(m_strErrorMsg, kEventLinkageDBName) &&
           UpgradeEarlier(directory + QStringLiteral("ResourceSys.db"),
                          &CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB);
}

QString CDBCheckImpl::GetLastErrorMsg() const
{
    return m_strErrorMsg;
}

QString CDBCheckImpl::GetHandOverMessage() const
{
    return m_strHandOverMessage;
}

bool CDBCheckImpl::TookProfile() const
{
    return m_bTookProfile;
}

bool CDBCheckImpl::UpgradeEarlier(const QString& source, bool (*upgrade)(QString&, const QString&, bool))
{
    if (!QFileInfo::exists(source))
        return true;
    if (!Dataloom::HandOver::BeginGathering() || !upgrade(m_strErrorMsg, source, true)) {
        Dataloom::HandOver::DropGathering();
        return false;
    }
    if (!Dataloom::HandOver::HasGathered()) {
        Dataloom::HandOver::DropGathering();
    } else if (!Dataloom::HandOver::CommitGathering()) {
        m_strErrorMsg = DBCheckTr("The databases converted from %1 cannot be handed over.").arg(source);
        return false;
    }
    // Only now: a start ended before the commit finds the source where it
    // was and converts it again.
    Dataloom::HandOver::Step(QStringLiteral("earlier source aside"));
    CDBUpdateEarlierVersion::MoveSourceAside(source);
    return true;
}

bool CDBCheckImpl::TakeHandOver()
{
    CHandOverTake take(*this, m_profileMerge);
    const CHandOverTake::Outcome outcome = take.Run();
    m_bTookProfile = take.TookProfile();
    if (outcome == CHandOverTake::Outcome::Failed) {
        m_strErrorMsg = take.Message();
        return false;
    }
    m_strHandOverMessage = take.Message();
    return true;
}

bool CDBCheckImpl::DBUpdate(QString& message, const std::string& source, const std::string& target) const
{
    // The local logs are this client's history, no configuration: the rows
    // handed over (the earlier client's, at the first start after it) join it.
    // The places of this machine a configuration names stay this client's.
    const QString name = QFileInfo(QString::fromStdString(source)).fileName();
    const bool history = name == QLatin1String(kLocalDBName);
    Migrix::CDBUpdate update(history ? Migrix::CDBUpdate::TargetRows::Joined : Migrix::CDBUpdate::TargetRows::Replaced,
                             OwnPlaces::KeptIn(name.toStdString()));
    if (update.ImportData(source, target))
        return true;
    message = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}

bool CDBCheckImpl::OpenDatabase(const std::string& name, DBCheckConnectionGetter connection)
{
    // Where every connection keeps its database.
    const std::string path = CorvaGUIToolkit::GetTargetPath().toStdString() + name;
    // Checked ahead when the file has not changed since.
    const DBFileCheckResult found =
        DBCheckAhead()->TakeSound(path) ? DBFileCheckResult{DBFileState::Sound, {}} : DBCheckInspect(path);
    // Opening it would only wait out the lock again, statement by statement.
    if (found.state == DBFileState::Held) {
        m_strErrorMsg = HeldMessage(QString::fromStdString(name), QString::fromStdString(path));
        return false;
    }
    // Nothing is known of what it holds: it stays for the operator to see to.
    if (found.state == DBFileState::Unreadable) {
        m_strErrorMsg = UnreadableMessage(QString::fromStdString(name), QString::fromStdString(path),
                                          QString::fromStdString(found.fault));
        return false;
    }
    // Opened on the file as it is now, also when it was open before. A file
    // that is no database is set aside as it opens.
    CBaseDBConn* conn = connection(name);
    if (found.state == DBFileState::DamagedInside)
        conn->SetAsideDamaged();
    // A sound file stays the one it was; any other is looked at again as it now is.
    if (!conn->IsOpen() || (found.state != DBFileState::Sound && DBCheckInspect(path).state != DBFileState::Sound)) {
        m_strErrorMsg = DBCheckTr("The database %1 cannot be opened.").arg(QString::fromStdString(name));
        return false;
    }
    return true;
}

}  // namespace corvane
