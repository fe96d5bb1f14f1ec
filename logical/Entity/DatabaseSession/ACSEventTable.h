#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Log.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

// The event table and schedule table of one kind of access-control element
// (device, door, card reader, alarm input). The four kinds differ only in
// their table names and in the name of the element's ID and GUID columns and
// fields, which the member pointers pick out.
template <class Event, class Schedule>
class ACSEventTable
{
public:
    struct Names
    {
        const char* eventTable;
        const char* scheduleTable;
        const char* elementIDColumn;
        const char* elementGUIDColumn;
    };

    ACSEventTable(const Names& names, std::uint32_t Event::*eventElementID, std::string Event::*eventElementGUID,
                  std::uint32_t Schedule::*scheduleElementID)
        : m_eventTable(names.eventTable),
          m_scheduleTable(names.scheduleTable),
          m_idColumn(names.elementIDColumn),
          m_guidColumn(names.elementGUIDColumn),
          m_eventElementID(eventElementID),
          m_eventElementGUID(eventElementGUID),
          m_scheduleElementID(scheduleElementID)
    {}

    void Query(std::vector<Event>& events, const std::string& elementGuid) const
    {
        Rowkeep::CSQLite3Recordset rs;
        Conn().Execute("SELECT * FROM " + m_eventTable + " WHERE " + m_guidColumn + " = ? ORDER BY EventType ASC",
                       {EntitySessionUtil::Cut(elementGuid, Event::kGUIDWidth)}, rs);
        for (; !rs.IsEOF(); rs.Next())
            events.push_back(ReadEvent(rs));
    }

    // Leaves the event as it was when no row has that ID.
    void Query(Event& event, unsigned int id) const
    {
        Rowkeep::CSQLite3Recordset rs;
        Conn().Execute("SELECT * FROM " + m_eventTable + " WHERE ID = ?", {id}, rs);
        if (!rs.IsEOF())
            event = ReadEvent(rs);
    }

    std::int32_t QueryMaxID() const { return Conn().QueryMax(m_eventTable); }

    void Insert(const Event& event) const
    {
        Conn().Execute("INSERT INTO " + m_eventTable + " (ID, " + m_idColumn + ", " + m_guidColumn
                           + ", EventType, TriggerAlarmSound, TriggerSendEmail, TriggerEMap, TriggerVideo,"
                             " TriggerTVWall, TriggerCameraID, TriggerSoundID, EventEnabled)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {event.ID, event.*m_eventElementID, EntitySessionUtil::Cut(event.*m_eventElementGUID, Event::kGUIDWidth),
                        event.EventType, event.TriggerAlarmSound, event.TriggerSendEmail, event.TriggerEMap,
                        event.TriggerVideo, event.TriggerTVWall, event.TriggerCameraID, event.TriggerSoundID,
                        event.EventEnabled});
    }

    // The element columns stay as they are.
    void Update(const Event& event) const
    {
        Conn().Execute("UPDATE " + m_eventTable
                           + " SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ?, TriggerEMap = ?,"
                             " TriggerVideo = ?, TriggerTVWall = ?, TriggerCameraID = ?, TriggerSoundID = ?,"
                             " EventEnabled = ? WHERE ID = ?",
                       {event.EventType, event.TriggerAlarmSound, event.TriggerSendEmail, event.TriggerEMap,
                        event.TriggerVideo, event.TriggerTVWall, event.TriggerCameraID, event.TriggerSoundID,
                        event.EventEnabled, event.ID});
    }

    // The event's schedule rows stay; callers remove them by day.
    void Remove(unsigned int id) const { Conn().Execute("DELETE FROM " + m_eventTable + " WHERE ID = ?", {id}); }

    void QuerySchedules(unsigned int elementId, unsigned int eventType, unsigned int weekday,
                        std::vector<Schedule>& schedules) const
    {
        Rowkeep::CSQLite3Recordset rs;
        Conn().Execute("SELECT * FROM " + m_scheduleTable + DayCondition(), {elementId, eventType, weekday}, rs);
        for (; !rs.IsEOF(); rs.Next())
            schedules.push_back(ReadSchedule(rs));
    }

    void RemovePieceByDay(unsigned int elementId, unsigned int eventType, unsigned int weekday) const
    {
        Conn().Execute("DELETE FROM " + m_scheduleTable + DayCondition(), {elementId, eventType, weekday});
    }

    void InsertSchedule(const Schedule& schedule) const
    {
        const std::string beginTime = Foundry::TimeUtil::TimeT2StrTime(schedule.BeginTime);
        const std::string endTime = Foundry::TimeUtil::TimeT2StrTime(schedule.EndTime);
        // An empty time text would read back as midnight: such a period is not stored.
        if (beginTime.empty() || endTime.empty()) {
            FOUNDRY_LOG_ERROR("DLQ", "Schedule period of event %u in %s has a time that cannot be converted.",
                              schedule.EventID, m_scheduleTable.c_str());
            return;
        }
        Conn().Execute("INSERT INTO " + m_scheduleTable + " (EventID, " + m_idColumn
                           + ", EventType, Weekday, BeginTime, EndTime) VALUES (?, ?, ?, ?, ?, ?)",
                       {schedule.EventID, schedule.*m_scheduleElementID, schedule.EventType, schedule.Weekday,
                        beginTime, endTime});
    }

    static bool Begin() { return Conn().Begin(); }
    static bool Commit() { return Conn().Commit(); }

private:
    static CEntityDBConn& Conn() { return EntitySessionUtil::EntityConn(); }

    std::string DayCondition() const { return " WHERE " + m_idColumn + " = ? AND EventType = ? AND Weekday = ?"; }

    // Columns in table order: EventEnabled (10) stands before TriggerSoundID (11).
    Event ReadEvent(Rowkeep::CSQLite3Recordset& rs) const
    {
        Event event;
        event.ID = EntitySessionUtil::ReadID(rs, 0);
        event.*m_eventElementID = EntitySessionUtil::ReadID(rs, 1);
        event.*m_eventElementGUID = EntitySessionUtil::ReadText(rs, 2, Event::kGUIDWidth);
        event.EventType = rs.GetInt(3);
        event.TriggerAlarmSound = rs.GetInt(4) != 0;
        event.TriggerSendEmail = rs.GetInt(5) != 0;
        event.TriggerEMap = rs.GetInt(6) != 0;
        event.TriggerVideo = rs.GetInt(7) != 0;
        event.TriggerTVWall = rs.GetInt(8) != 0;
        event.TriggerCameraID = rs.GetInt(9);
        event.EventEnabled = rs.GetInt(10) != 0;
        event.TriggerSoundID = rs.GetInt(11);
        return event;
    }

    Schedule ReadSchedule(Rowkeep::CSQLite3Recordset& rs) const
    {
        Schedule schedule;
        schedule.EventID = EntitySessionUtil::ReadID(rs, 0);
        schedule.*m_scheduleElementID = EntitySessionUtil::ReadID(rs, 1);
        schedule.EventType = rs.GetInt(2);
        schedule.Weekday = rs.GetInt(3);
        schedule.BeginTime = rs.GetTime(4);
        schedule.EndTime = rs.GetTime(5);
        return schedule;
    }

    const std::string m_eventTable;
    const std::string m_scheduleTable;
    const std::string m_idColumn;
    const std::string m_guidColumn;
    std::uint32_t Event::*const m_eventElementID;
    std::string Event::*const m_eventElementGUID;
    std::uint32_t Schedule::*const m_scheduleElementID;
};

}  // namespace corvane
