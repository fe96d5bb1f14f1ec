#include "DevicePlugins/EventLinkageStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Rowkeep/SQLite3Conn.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"
#include "libFoundry/SetAsideDatabases.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/EventLinkageDB.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

namespace DevicePlugins {

namespace {

const char kLinkageLogger[] = "DevicePlugins";

const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS ActionLinkage(PluginID TEXT NOT NULL, ElementGUID TEXT NOT NULL,"
    " EventType INTEGER NOT NULL, AudioWarning INTEGER NOT NULL, AlarmSoundID INTEGER NOT NULL,"
    " EmailLinkage INTEGER NOT NULL, MapAlarm INTEGER NOT NULL, AlarmAutoPreview INTEGER NOT NULL,"
    " MonitorWarning INTEGER NOT NULL, LinkCameraID INTEGER NOT NULL, EventEnabled INTEGER NOT NULL,"
    " PRIMARY KEY(PluginID, ElementGUID, EventType));"
    "CREATE TABLE IF NOT EXISTS MultiCameraLinkage(PluginID TEXT NOT NULL, ElementGUID TEXT NOT NULL,"
    " EventType INTEGER NOT NULL, AudioWarning INTEGER NOT NULL, EmailLinkage INTEGER NOT NULL,"
    " MapAlarm INTEGER NOT NULL, AlarmAutoPreview INTEGER NOT NULL, MonitorWarning INTEGER NOT NULL,"
    " AlarmSoundID INTEGER NOT NULL, PRIMARY KEY(PluginID, ElementGUID, EventType));"
    "CREATE TABLE IF NOT EXISTS MultiCameraLinkageCamera(PluginID TEXT NOT NULL, ElementGUID TEXT NOT NULL,"
    " EventType INTEGER NOT NULL, Ordinal INTEGER NOT NULL, CameraID INTEGER NOT NULL,"
    " PRIMARY KEY(PluginID, ElementGUID, EventType, Ordinal));"
    "CREATE TABLE IF NOT EXISTS EventTypeSwitch(PluginID TEXT NOT NULL, ElementGUID TEXT NOT NULL,"
    " EventType INTEGER NOT NULL, Enabled INTEGER NOT NULL, PRIMARY KEY(PluginID, ElementGUID, EventType));";

const char kKeyMatch[] = " WHERE PluginID = ? AND ElementGUID = ? AND EventType = ?";

bool IsDamage(int code)
{
    return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

// The file is made for its owner alone before SQLite opens it, which gives
// its journals the same mode; one an earlier run left open to others is
// closed to them.
void MakePrivate(const std::string& path)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        FOUNDRY_LOG_ERROR(kLinkageLogger, "%s cannot be made for its owner alone: %s", path.c_str(),
                          std::strerror(errno));
        return;
    }
    struct stat status = {};
    if (::fstat(file, &status) == 0 && (status.st_mode & 077) != 0) {
        if (::fchmod(file, 0600) == 0)
            FOUNDRY_LOG_WARN(kLinkageLogger, "%s was open to other users; it is now private to its owner.",
                             path.c_str());
        else
            FOUNDRY_LOG_ERROR(kLinkageLogger, "%s cannot be made private to its owner: %s", path.c_str(),
                              std::strerror(errno));
    }
    ::close(file);
}

}  // namespace

CEventLinkageStore::CEventLinkageStore(std::string path, std::string pluginID)
    : m_strPath(std::move(path)), m_strPluginID(std::move(pluginID))
{
}

CEventLinkageStore::~CEventLinkageStore() = default;

bool CEventLinkageStore::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool damaged = false;
    if (!OpenSound(damaged)) {
        if (!damaged || !KeepAside() || !OpenSound(damaged))
            return false;
    }
    try {
        m_pConn->ExecuteScript(kSchema);
        return true;
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s cannot be kept: %s", m_strPath.c_str(),
                          error.Message().c_str());
        m_pConn.reset();
        return false;
    }
}

// Damage anywhere in the file is found here, before anything is written over
// it; the connection to a file that fails is closed again.
bool CEventLinkageStore::OpenSound(bool& damaged)
{
    damaged = false;
    MakePrivate(m_strPath);
    auto conn = std::make_unique<Rowkeep::CSQLite3Conn>();
    std::string result;
    try {
        conn->Open(m_strPath, false, std::string());
        Rowkeep::CSQLite3Recordset check;
        conn->Execute("PRAGMA quick_check", check);
        result = check.IsEOF() ? std::string() : check.GetString(0);
    } catch (const Rowkeep::CSQlite3Error& error) {
        damaged = IsDamage(error.Code());
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s cannot be read: %s", m_strPath.c_str(),
                          error.Message().c_str());
        return false;
    }
    if (result != "ok") {
        damaged = true;
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s fails its check: %s", m_strPath.c_str(),
                          result.c_str());
        return false;
    }
    m_pConn = std::move(conn);
    return true;
}

// The damaged file is kept for the operator or a later repair, never deleted.
bool CEventLinkageStore::KeepAside()
{
    const std::string aside = Foundry::FileUtil::DamagedName(m_strPath);
    if (std::rename(m_strPath.c_str(), aside.c_str()) != 0) {
        FOUNDRY_LOG_ERROR(kLinkageLogger,
                          "The event linkage in %s is damaged and cannot be moved aside (%s); nothing is written "
                          "to it, and what is set now lasts until the client ends.",
                          m_strPath.c_str(), std::strerror(errno));
        return false;
    }
    FOUNDRY_LOG_ERROR(kLinkageLogger,
                      "The event linkage in %s is damaged; it was moved to %s and a new one was created. The "
                      "linkage the site declares answers until the operator sets it again.",
                      m_strPath.c_str(), aside.c_str());
    Foundry::CSetAsideDatabases::Add({corvane::kEventLinkageDBName, aside});
    return true;
}

bool CEventLinkageStore::Load(Records<corvane::TriggerActionStruct>& records) const
{
    return Read(records, [&] {
        m_pConn->Execute(
            "SELECT ElementGUID, EventType, AudioWarning, AlarmSoundID, EmailLinkage, MapAlarm, AlarmAutoPreview,"
            " MonitorWarning, LinkCameraID, EventEnabled FROM ActionLinkage WHERE PluginID = ?",
            {m_strPluginID}, [&records](const Rowkeep::CSQLite3Row& row) {
                corvane::TriggerActionStruct& record = records[{row.GetString(0), row.GetInt(1)}];
                record.AudioWarning = row.GetInt(2) != 0;
                record.AlarmSoundID = row.GetInt(3);
                record.EmailLinkage = row.GetInt(4) != 0;
                record.MapAlarm = row.GetInt(5) != 0;
                record.AlarmAutoPreview = row.GetInt(6) != 0;
                record.MonitorWarning = row.GetInt(7) != 0;
                record.LinkCameraID = row.GetInt(8);
                record.EventEnabled = static_cast<std::uint8_t>(row.GetInt(9));
            });
    });
}

bool CEventLinkageStore::Load(Records<corvane::TriggerMultiCameraActionStruct>& records) const
{
    return Read(records, [&] {
        m_pConn->Execute(
            "SELECT ElementGUID, EventType, AudioWarning, EmailLinkage, MapAlarm, AlarmAutoPreview, MonitorWarning,"
            " AlarmSoundID FROM MultiCameraLinkage WHERE PluginID = ?",
            {m_strPluginID}, [&records](const Rowkeep::CSQLite3Row& row) {
                corvane::TriggerMultiCameraActionStruct& record = records[{row.GetString(0), row.GetInt(1)}];
                record.AudioWarning = row.GetInt(2) != 0;
                record.EmailLinkage = row.GetInt(3) != 0;
                record.MapAlarm = row.GetInt(4) != 0;
                record.AlarmAutoPreview = row.GetInt(5) != 0;
                record.MonitorWarning = row.GetInt(6) != 0;
                record.AlarmSoundID = row.GetInt(7);
            });
        m_pConn->Execute(
            "SELECT ElementGUID, EventType, CameraID FROM MultiCameraLinkageCamera WHERE PluginID = ?"
            " ORDER BY ElementGUID, EventType, Ordinal",
            {m_strPluginID}, [&records](const Rowkeep::CSQLite3Row& row) {
                const auto record = records.find({row.GetString(0), row.GetInt(1)});
                if (record != records.end())
                    record->second.LinkCameraIDs.push_back(static_cast<std::uint32_t>(row.GetInt64(2)));
            });
    });
}

bool CEventLinkageStore::Load(Records<bool>& switches) const
{
    return Read(switches, [&] {
        m_pConn->Execute("SELECT ElementGUID, EventType, Enabled FROM EventTypeSwitch WHERE PluginID = ?",
                         {m_strPluginID}, [&switches](const Rowkeep::CSQLite3Row& row) {
                             switches[{row.GetString(0), row.GetInt(1)}] = row.GetInt(2) != 0;
                         });
    });
}

// A read that fails part-way gives no records rather than some.
template <class Map, class Query>
bool CEventLinkageStore::Read(Map& records, Query query) const
{
    records.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pConn)
        return false;
    try {
        query();
        return true;
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s cannot be read: %s", m_strPath.c_str(),
                          error.Message().c_str());
        records.clear();
        return false;
    }
}

bool CEventLinkageStore::Save(const std::string& elementGUID, std::int32_t eventType,
                              const corvane::TriggerActionStruct& record)
{
    return InTransaction("linkage", elementGUID, [&] {
        m_pConn->Execute(
            "INSERT OR REPLACE INTO ActionLinkage(PluginID, ElementGUID, EventType, AudioWarning, AlarmSoundID,"
            " EmailLinkage, MapAlarm, AlarmAutoPreview, MonitorWarning, LinkCameraID, EventEnabled)"
            " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {m_strPluginID, elementGUID, eventType, record.AudioWarning, record.AlarmSoundID, record.EmailLinkage,
             record.MapAlarm, record.AlarmAutoPreview, record.MonitorWarning, record.LinkCameraID,
             static_cast<int>(record.EventEnabled)});
    });
}

bool CEventLinkageStore::Save(const std::string& elementGUID, std::int32_t eventType,
                              const corvane::TriggerMultiCameraActionStruct& record)
{
    return InTransaction("multi-camera linkage", elementGUID, [&] {
        m_pConn->Execute(
            "INSERT OR REPLACE INTO MultiCameraLinkage(PluginID, ElementGUID, EventType, AudioWarning,"
            " EmailLinkage, MapAlarm, AlarmAutoPreview, MonitorWarning, AlarmSoundID)"
            " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {m_strPluginID, elementGUID, eventType, record.AudioWarning, record.EmailLinkage, record.MapAlarm,
             record.AlarmAutoPreview, record.MonitorWarning, record.AlarmSoundID});
        m_pConn->Execute(std::string("DELETE FROM MultiCameraLinkageCamera") + kKeyMatch,
                         {m_strPluginID, elementGUID, eventType});
        for (std::size_t i = 0; i < record.LinkCameraIDs.size(); ++i) {
            m_pConn->Execute(
                "INSERT INTO MultiCameraLinkageCamera(PluginID, ElementGUID, EventType, Ordinal, CameraID)"
                " VALUES(?, ?, ?, ?, ?)",
                {m_strPluginID, elementGUID, eventType, static_cast<long long>(i), record.LinkCameraIDs[i]});
        }
    });
}

bool CEventLinkageStore::SaveSwitches(const std::string& elementGUID, const std::vector<std::int32_t>& eventTypes,
                                      bool enabled)
{
    return InTransaction("event type switch", elementGUID, [&] {
        for (const std::int32_t eventType : eventTypes) {
            m_pConn->Execute(
                "INSERT OR REPLACE INTO EventTypeSwitch(PluginID, ElementGUID, EventType, Enabled)"
                " VALUES(?, ?, ?, ?)",
                {m_strPluginID, elementGUID, eventType, enabled});
        }
    });
}

// A transaction that does not commit is rolled back, so none of its rows stay.
template <class Write>
bool CEventLinkageStore::InTransaction(const char* what, const std::string& elementGUID, Write write)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pConn)
        return false;
    if (m_pConn->Begin()) {
        try {
            write();
            if (m_pConn->Commit())
                return true;
        } catch (const Rowkeep::CSQlite3Error& error) {
            FOUNDRY_LOG_ERROR(kLinkageLogger, "%s: %s", m_strPath.c_str(), error.Message().c_str());
        }
        if (m_pConn->InTransaction())
            m_pConn->Rollback();
    }
    FOUNDRY_LOG_ERROR(kLinkageLogger, "The %s of %s cannot be stored in %s; what was stored before stays.", what,
                      elementGUID.c_str(), m_strPath.c_str());
    return false;
}

}  // namespace DevicePlugins
