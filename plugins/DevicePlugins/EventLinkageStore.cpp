#include "DevicePlugins/EventLinkageStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "Rowkeep/SQLite3Conn.h"
#include "libFoundry/DataFolderWrites.h"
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

const char* const kTables[] = {"ActionLinkage", "MultiCameraLinkage", "MultiCameraLinkageCamera", "EventTypeSwitch"};

// Each column of a table as "name type notnull pk"; none when there is no such table.
std::vector<std::string> ColumnsOf(Rowkeep::CSQLite3Conn& conn, const char* table)
{
    std::vector<std::string> columns;
    conn.Execute(std::string("PRAGMA table_info(") + table + ")", {}, [&columns](const Rowkeep::CSQLite3Row& row) {
        columns.push_back(row.GetString(1) + ' ' + row.GetString(2) + ' ' + row.GetString(3) + ' ' + row.GetString(5));
    });
    return columns;
}

// The store's tables as its schema makes them.
const std::map<std::string, std::vector<std::string>>& OwnLayout()
{
    static const std::map<std::string, std::vector<std::string>> layout = [] {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(":memory:", false, std::string());
        conn.ExecuteScript(kSchema);
        std::map<std::string, std::vector<std::string>> tables;
        for (const char* table : kTables)
            tables[table] = ColumnsOf(conn, table);
        return tables;
    }();
    return layout;
}

// The first of the store's tables the file holds with other columns (an
// older or a foreign file); empty when each is the store's or missing.
std::string ForeignTable(Rowkeep::CSQLite3Conn& conn)
{
    for (const auto& [table, columns] : OwnLayout()) {
        const std::vector<std::string> held = ColumnsOf(conn, table.c_str());
        if (!held.empty() && held != columns)
            return table;
    }
    return std::string();
}

// Made for its owner alone before SQLite opens it, which gives its journals
// the same mode; one an earlier run left open to others is closed to them.
// Never through a link, and never a folder, a FIFO or a device: those are
// left as they are. False, logged, when it is no file the store can open.
bool PrepareFile(const std::string& path)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    bool readOnly = false;
    int file = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (file < 0 && (errno == EACCES || errno == EROFS)) {
        file = ::open(path.c_str(), O_RDONLY | kFlags);
        readOnly = file >= 0;
    }
    if (file < 0 && errno == ELOOP) {
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s is a link; it is not followed.", path.c_str());
        return false;
    }
    if (file < 0) {
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s cannot be opened: %s", path.c_str(),
                          std::strerror(errno));
        return false;
    }
    struct stat status = {};
    const bool regular = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular) {
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s is not a regular file; it is left as it is.",
                          path.c_str());
    } else if (!readOnly && (status.st_mode & 077) != 0) {
        if (::fchmod(file, 0600) == 0)
            FOUNDRY_LOG_WARN(kLinkageLogger, "%s was open to other users; it is now private to its owner.",
                             path.c_str());
        else
            FOUNDRY_LOG_ERROR(kLinkageLogger, "%s cannot be made private to its owner: %s", path.c_str(),
                              std::strerror(errno));
    }
    ::close(file);
    return regular;
}

// A row's values, each checked against its field's range; a row with one
// out of range, of another type or past its bound is not sound.
class CCheckedRow
{
public:
    explicit CCheckedRow(const Rowkeep::CSQLite3Row& row) : m_row(row) {}

    bool Sound() const { return m_bSound; }

    template <class T>
    T Integer(int column, std::int64_t lowest = std::numeric_limits<T>::min(),
              std::int64_t highest = std::numeric_limits<T>::max())
    {
        const std::optional<std::int64_t> value = m_row.GetInteger(column);
        if (!value || *value < lowest || *value > highest) {
            m_bSound = false;
            return T();
        }
        return static_cast<T>(*value);
    }
    bool Flag(int column) { return Integer<int>(column, 0, 1) != 0; }
    std::string GUID(int column)
    {
        const std::string_view text = m_row.GetText(column);
        if (text.size() > CEventLinkageStore::kMostGUIDBytes) {
            m_bSound = false;
            return std::string();
        }
        return std::string(text);
    }
    CEventLinkageStore::Key Key() { return {GUID(0), Integer<std::int32_t>(1)}; }

private:
    const Rowkeep::CSQLite3Row& m_row;
    bool m_bSound = true;
};

void LogRefused(const char* table, const CEventLinkageStore::Key& key, const std::string& path)
{
    FOUNDRY_LOG_ERROR(kLinkageLogger,
                      "A record of %s in %s (element %.64s, event type %d) holds a value out of its range or past "
                      "its bound; it is refused.",
                      table, path.c_str(), key.first.c_str(), key.second);
}

bool WithinBounds(const std::string& elementGUID, std::size_t cameras)
{
    if (elementGUID.size() <= CEventLinkageStore::kMostGUIDBytes && cameras <= CEventLinkageStore::kMostCameras)
        return true;
    FOUNDRY_LOG_ERROR(kLinkageLogger,
                      "The linkage of element %.64s is not stored: its GUID (%zu bytes) or its camera list (%zu) "
                      "is past the bound of %zu bytes or %zu cameras.",
                      elementGUID.c_str(), elementGUID.size(), cameras, CEventLinkageStore::kMostGUIDBytes,
                      CEventLinkageStore::kMostCameras);
    return false;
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
    return OpenLocked();
}

bool CEventLinkageStore::CanOpenAgain() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_pConn || m_pConn->CanReopenForWriting();
}

bool CEventLinkageStore::TakeReplaced()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_bReplaced, false);
}

bool CEventLinkageStore::OpenLocked()
{
    m_pConn.reset();
    bool damaged = false;
    if (!OpenSound(damaged)) {
        if (!damaged || !KeepAside() || !OpenSound(damaged)) {
            Tell(false, "the event linkage cannot be opened");
            return false;
        }
    }
    try {
        m_pConn->ExecuteScript(kSchema);
    } catch (const Rowkeep::CSQlite3Error& error) {
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s cannot be kept: %s", m_strPath.c_str(),
                          error.Message().c_str());
        // Without its tables it is opened again at the next write.
        m_pConn.reset();
        Tell(false, sqlite3_errstr(error.Code()));
        return false;
    }
    if (m_pConn->IsReadOnly()) {
        FOUNDRY_LOG_ERROR(kLinkageLogger,
                          "The event linkage in %s can be read but not written; what is set now is not kept until "
                          "it can be.",
                          m_strPath.c_str());
        Tell(false, "the event linkage is read-only");
        return false;
    }
    Tell(true);
    return true;
}

// Damage anywhere in the file, and tables not of the store's layout, are
// found here, before anything is written over it; the connection to a file
// that fails is closed again.
bool CEventLinkageStore::OpenSound(bool& damaged)
{
    damaged = false;
    if (!PrepareFile(m_strPath))
        return false;
    auto conn = std::make_unique<Rowkeep::CSQLite3Conn>();
    std::string result;
    std::string foreign;
    try {
        conn->Open(m_strPath, false, std::string());
        // The file is small: its indexes are checked against their tables too.
        Rowkeep::CSQLite3Recordset check;
        conn->Execute("PRAGMA integrity_check", check);
        result = check.IsEOF() ? std::string() : check.GetString(0);
        if (result == "ok")
            foreign = ForeignTable(*conn);
    } catch (const Rowkeep::CSQlite3Error& error) {
        damaged = error.IsDamage();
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
    if (!foreign.empty()) {
        damaged = true;
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s is not the store's: its table %s has other columns.",
                          m_strPath.c_str(), foreign.c_str());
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
                          "to it, and what is set now is not kept.",
                          m_strPath.c_str(), std::strerror(errno));
        return false;
    }
    FOUNDRY_LOG_ERROR(kLinkageLogger,
                      "The event linkage in %s is damaged; it was moved to %s and a new one was created.",
                      m_strPath.c_str(), aside.c_str());
    m_bReplaced = true;
    Foundry::CSetAsideDatabases::Add({corvane::kEventLinkageDBName, aside});
    return true;
}

// Closed first, so that nothing more goes into the file once it is moved.
void CEventLinkageStore::Replace()
{
    m_pConn.reset();
    if (KeepAside())
        OpenLocked();
}

// What a failed statement tells of the file: damage replaces it, a disk
// fault is told.
void CEventLinkageStore::Failed(const Rowkeep::CSQlite3Error& error)
{
    FOUNDRY_LOG_ERROR(kLinkageLogger, "The event linkage in %s: %s", m_strPath.c_str(), error.Message().c_str());
    if (error.IsDamage())
        Replace();
    else if (error.IsDiskFault())
        Tell(false, sqlite3_errstr(error.Code()));
}

void CEventLinkageStore::Tell(bool writable, const std::string& reason) const
{
    Foundry::CDataFolderWrites::Tell(Foundry::CDataFolderWrites::Writer::EventLinkage, writable,
                                     writable ? std::string() : m_strPath + ": " + reason);
}

bool CEventLinkageStore::Load(Records<corvane::TriggerActionStruct>& records)
{
    return Read(records, [&] {
        m_pConn->Execute(
            "SELECT ElementGUID, EventType, AudioWarning, AlarmSoundID, EmailLinkage, MapAlarm, AlarmAutoPreview,"
            " MonitorWarning, LinkCameraID, EventEnabled FROM ActionLinkage WHERE PluginID = ?",
            {m_strPluginID}, [&](const Rowkeep::CSQLite3Row& stored) {
                CCheckedRow row(stored);
                const Key key = row.Key();
                corvane::TriggerActionStruct record;
                record.AudioWarning = row.Flag(2);
                record.AlarmSoundID = row.Integer<std::int32_t>(3);
                record.EmailLinkage = row.Flag(4);
                record.MapAlarm = row.Flag(5);
                record.AlarmAutoPreview = row.Flag(6);
                record.MonitorWarning = row.Flag(7);
                record.LinkCameraID = row.Integer<std::int32_t>(8);
                record.EventEnabled = row.Integer<std::uint8_t>(9);
                if (row.Sound())
                    records[key] = record;
                else
                    LogRefused("ActionLinkage", key, m_strPath);
            });
    });
}

bool CEventLinkageStore::Load(Records<corvane::TriggerMultiCameraActionStruct>& records)
{
    return Read(records, [&] {
        m_pConn->Execute(
            "SELECT ElementGUID, EventType, AudioWarning, EmailLinkage, MapAlarm, AlarmAutoPreview, MonitorWarning,"
            " AlarmSoundID FROM MultiCameraLinkage WHERE PluginID = ?",
            {m_strPluginID}, [&](const Rowkeep::CSQLite3Row& stored) {
                CCheckedRow row(stored);
                const Key key = row.Key();
                corvane::TriggerMultiCameraActionStruct record;
                record.AudioWarning = row.Flag(2);
                record.EmailLinkage = row.Flag(3);
                record.MapAlarm = row.Flag(4);
                record.AlarmAutoPreview = row.Flag(5);
                record.MonitorWarning = row.Flag(6);
                record.AlarmSoundID = row.Integer<std::int32_t>(7);
                if (row.Sound())
                    records[key] = record;
                else
                    LogRefused("MultiCameraLinkage", key, m_strPath);
            });
        // A region with one camera refused, or too many, is refused whole:
        // never a list other than the one stored.
        std::set<Key> refused;
        m_pConn->Execute(
            "SELECT ElementGUID, EventType, CameraID FROM MultiCameraLinkageCamera WHERE PluginID = ?"
            " ORDER BY ElementGUID, EventType, Ordinal",
            {m_strPluginID}, [&](const Rowkeep::CSQLite3Row& stored) {
                CCheckedRow row(stored);
                const Key key = row.Key();
                const auto camera = row.Integer<std::uint32_t>(2);
                const auto record = records.find(key);
                if (record == records.end())
                    return;
                std::vector<std::uint32_t>& cameras = record->second.LinkCameraIDs;
                if (row.Sound() && cameras.size() < kMostCameras)
                    cameras.push_back(camera);
                else
                    refused.insert(key);
            });
        for (const Key& key : refused) {
            LogRefused("MultiCameraLinkageCamera", key, m_strPath);
            records.erase(key);
        }
    });
}

bool CEventLinkageStore::Load(Records<bool>& switches)
{
    return Read(switches, [&] {
        m_pConn->Execute("SELECT ElementGUID, EventType, Enabled FROM EventTypeSwitch WHERE PluginID = ?",
                         {m_strPluginID}, [&](const Rowkeep::CSQLite3Row& stored) {
                             CCheckedRow row(stored);
                             const Key key = row.Key();
                             const bool enabled = row.Flag(2);
                             if (row.Sound())
                                 switches[key] = enabled;
                             else
                                 LogRefused("EventTypeSwitch", key, m_strPath);
                         });
    });
}

// A read that fails part-way gives no records rather than some; one that
// finds the file damaged has it replaced.
template <class Map, class Query>
bool CEventLinkageStore::Read(Map& records, Query query)
{
    records.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pConn)
        return false;
    try {
        query();
        return true;
    } catch (const Rowkeep::CSQlite3Error& error) {
        records.clear();
        Failed(error);
        return false;
    }
}

bool CEventLinkageStore::Save(const std::string& elementGUID, std::int32_t eventType,
                              const corvane::TriggerActionStruct& record)
{
    return Save(elementGUID, EventRecords<corvane::TriggerActionStruct>{{eventType, record}});
}

bool CEventLinkageStore::Save(const std::string& elementGUID, std::int32_t eventType,
                              const corvane::TriggerMultiCameraActionStruct& record)
{
    return Save(elementGUID, EventRecords<corvane::TriggerMultiCameraActionStruct>{{eventType, record}});
}

bool CEventLinkageStore::Save(const std::string& elementGUID, const EventRecords<corvane::TriggerActionStruct>& records)
{
    if (!WithinBounds(elementGUID, 0))
        return false;
    return InTransaction("linkage", elementGUID, [&] {
        for (const auto& [eventType, record] : records) {
            m_pConn->Execute(
                "INSERT OR REPLACE INTO ActionLinkage(PluginID, ElementGUID, EventType, AudioWarning, AlarmSoundID,"
                " EmailLinkage, MapAlarm, AlarmAutoPreview, MonitorWarning, LinkCameraID, EventEnabled)"
                " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {m_strPluginID, elementGUID, eventType, record.AudioWarning, record.AlarmSoundID, record.EmailLinkage,
                 record.MapAlarm, record.AlarmAutoPreview, record.MonitorWarning, record.LinkCameraID,
                 static_cast<int>(record.EventEnabled)});
        }
    });
}

bool CEventLinkageStore::Save(const std::string& elementGUID,
                              const EventRecords<corvane::TriggerMultiCameraActionStruct>& records)
{
    const bool bounded = std::all_of(records.begin(), records.end(), [&](const auto& entry) {
        return WithinBounds(elementGUID, entry.second.LinkCameraIDs.size());
    });
    if (!bounded)
        return false;
    return InTransaction("multi-camera linkage", elementGUID, [&] {
        for (const auto& [eventType, record] : records) {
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
        }
    });
}

bool CEventLinkageStore::SaveSwitches(const std::string& elementGUID, const std::vector<std::int32_t>& eventTypes,
                                      bool enabled)
{
    if (!WithinBounds(elementGUID, 0))
        return false;
    return InTransaction("event type switch", elementGUID, [&] {
        for (const std::int32_t eventType : eventTypes) {
            m_pConn->Execute(
                "INSERT OR REPLACE INTO EventTypeSwitch(PluginID, ElementGUID, EventType, Enabled)"
                " VALUES(?, ?, ?, ?)",
                {m_strPluginID, elementGUID, eventType, enabled});
        }
    });
}

// A transaction that does not commit is rolled back, so none of its rows
// stay; one that finds the file damaged has it replaced, and a write the
// disk did not take is told until one goes in.
template <class Write>
bool CEventLinkageStore::InTransaction(const char* what, const std::string& elementGUID, Write write)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pConn) {
        FOUNDRY_LOG_ERROR(kLinkageLogger, "The %s of %s cannot be stored: %s cannot be opened.", what,
                          elementGUID.c_str(), m_strPath.c_str());
        return false;
    }
    try {
        if (!m_pConn->Begin())
            throw Rowkeep::CSQlite3Error(m_pConn->LastErrorCode(), "no transaction could be opened");
        write();
        if (!m_pConn->Commit())
            throw Rowkeep::CSQlite3Error(m_pConn->LastErrorCode(), "the commit failed");
        Tell(true);
        return true;
    } catch (const Rowkeep::CSQlite3Error& error) {
        if (m_pConn->InTransaction())
            m_pConn->Rollback();
        Failed(error);
    }
    FOUNDRY_LOG_ERROR(kLinkageLogger, "The %s of %s cannot be stored in %s; what was stored before stays.", what,
                      elementGUID.c_str(), m_strPath.c_str());
    return false;
}

}  // namespace DevicePlugins
