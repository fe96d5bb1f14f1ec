#include "logical/Entity/DatabaseSession/ACSDoorEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTable.h"

namespace corvane {

namespace {

using Tables = ACSEventTable<ACSDoorEventInfo, ACSDoorEventSchedule>;
const Tables kTables({"ACSDoorEvent", "ACSDoorEventSchedule", "DoorID", "DoorGUID"}, &ACSDoorEventInfo::DoorID,
                     &ACSDoorEventInfo::DoorGUID, &ACSDoorEventSchedule::DoorID);

}  // namespace

void ACSDoorEventSession::Query(std::vector<ACSDoorEventInfo>& events, const std::string& doorGuid)
{
    kTables.Query(events, doorGuid);
}

std::int32_t ACSDoorEventSession::QueryMaxID()
{
    return kTables.QueryMaxID();
}

void ACSDoorEventSession::Insert(const ACSDoorEventInfo& event)
{
    kTables.Insert(event);
}

void ACSDoorEventSession::Update(const ACSDoorEventInfo& event)
{
    kTables.Update(event);
}

void ACSDoorEventSession::Remove(unsigned int id)
{
    kTables.Remove(id);
}

void ACSDoorEventSession::Begin()
{
    kTables.Begin();
}

void ACSDoorEventSession::Commit()
{
    kTables.Commit();
}

void ACSDoorEventSession::Query(unsigned int doorId, unsigned int eventType, unsigned int weekday,
                                std::vector<ACSDoorEventSchedule>& schedules)
{
    kTables.QuerySchedules(doorId, eventType, weekday, schedules);
}

void ACSDoorEventSession::RemovePieceByDay(unsigned int doorId, unsigned int eventType, unsigned int weekday)
{
    kTables.RemovePieceByDay(doorId, eventType, weekday);
}

void ACSDoorEventSession::InsertSchedule(ACSDoorEventSchedule schedule)
{
    kTables.InsertSchedule(schedule);
}

}  // namespace corvane
