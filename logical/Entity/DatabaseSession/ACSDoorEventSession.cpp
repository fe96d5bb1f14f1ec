#include "logical/Entity/DatabaseSession/ACSDoorEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTable.h"

namespace corvane {

namespace {

using ACSDoorEventTables = ACSEventTable<ACSDoorEventInfo, ACSDoorEventSchedule>;
const ACSDoorEventTables kACSDoorEventTables({"ACSDoorEvent", "ACSDoorEventSchedule", "DoorID", "DoorGUID"},
                                             &ACSDoorEventInfo::DoorID, &ACSDoorEventInfo::DoorGUID,
                                             &ACSDoorEventSchedule::DoorID);

}  // namespace

void ACSDoorEventSession::Query(std::vector<ACSDoorEventInfo>& events, const std::string& doorGuid)
{
    kACSDoorEventTables.Query(events, doorGuid);
}

std::int32_t ACSDoorEventSession::QueryMaxID()
{
    return kACSDoorEventTables.QueryMaxID();
}

void ACSDoorEventSession::Insert(const ACSDoorEventInfo& event)
{
    kACSDoorEventTables.Insert(event);
}

void ACSDoorEventSession::Update(const ACSDoorEventInfo& event)
{
    kACSDoorEventTables.Update(event);
}

void ACSDoorEventSession::Remove(unsigned int id)
{
    kACSDoorEventTables.Remove(id);
}

bool ACSDoorEventSession::Begin()
{
    return kACSDoorEventTables.Begin();
}

bool ACSDoorEventSession::Commit()
{
    return kACSDoorEventTables.Commit();
}

void ACSDoorEventSession::Query(unsigned int doorId, unsigned int eventType, unsigned int weekday,
                                std::vector<ACSDoorEventSchedule>& schedules)
{
    kACSDoorEventTables.QuerySchedules(doorId, eventType, weekday, schedules);
}

void ACSDoorEventSession::RemovePieceByDay(unsigned int doorId, unsigned int eventType, unsigned int weekday)
{
    kACSDoorEventTables.RemovePieceByDay(doorId, eventType, weekday);
}

void ACSDoorEventSession::InsertSchedule(ACSDoorEventSchedule schedule)
{
    kACSDoorEventTables.InsertSchedule(schedule);
}

}  // namespace corvane
