#include "logical/Entity/DatabaseSession/StorageServerEventSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

StorageServerEventInfo ReadEvent(Rowkeep::CSQLite3Recordset& rs)
{
    StorageServerEventInfo event;
    event.ID = ReadID(rs, 0);
    event.StorageServerID = rs.GetInt(1);
    event.EventType = rs.GetInt(2);
    event.TriggerAlarmSound = rs.GetInt(3) != 0;
    event.TriggerSendEmail = rs.GetInt(4) != 0;
    return event;
}

}  // namespace

void StorageServerEventSession::Query(std::vector<StorageServerEventInfo>& events, std::uint32_t storageServerID)
{
    // The column holds the record's signed value, so an ID of all ones matches -1.
    Rowkeep::CSQLite3Recordset rs;
    EntityConn().Execute("SELECT * FROM StorageServerEvent WHERE StorageServerID = ? ORDER BY EventType ASC",
                         {static_cast<std::int32_t>(storageServerID)}, rs);
    for (; !rs.IsEOF(); rs.Next())
        events.push_back(ReadEvent(rs));
}

std::uint32_t StorageServerEventSession::QueryMaxID()
{
    return static_cast<std::uint32_t>(EntityConn().QueryMax("StorageServerEvent"));
}

void StorageServerEventSession::Insert(const std::vector<StorageServerEventInfo>& events)
{
    // The map, video and video-wall triggers are not offered for storage servers.
    for (const StorageServerEventInfo& event : events) {
        EntityConn().Execute(
            "INSERT INTO StorageServerEvent (ID, StorageServerID, EventType, TriggerAlarmSound,"
            " TriggerSendEmail, TriggerEMap, TriggerVideo, TriggerTVWall)"
            " VALUES (?, ?, ?, ?, ?, 0, 0, 0)",
            {event.ID, event.StorageServerID, event.EventType, event.TriggerAlarmSound, event.TriggerSendEmail});
    }
}

void StorageServerEventSession::Update(const StorageServerEventInfo& event)
{
    EntityConn().Execute(
        "UPDATE StorageServerEvent SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ? WHERE ID = ?",
        {event.EventType, event.TriggerAlarmSound, event.TriggerSendEmail, event.ID});
}

void StorageServerEventSession::Remove(std::uint32_t id)
{
    EntityConn().Execute("DELETE FROM StorageServerEvent WHERE ID = ?", {id});
}

bool StorageServerEventSession::Begin()
{
    return EntityConn().Begin();
}

bool StorageServerEventSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
