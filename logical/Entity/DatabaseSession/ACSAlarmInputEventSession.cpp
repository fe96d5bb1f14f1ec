#include "logical/Entity/DatabaseSession/ACSAlarmInputEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTable.h"

namespace corvane {

namespace {

using ACSAlarmInputEventTables = ACSEventTable<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>;
const ACSAlarmInputEventTables kACSAlarmInputEventTables({"ACSAlarmInputEvent", "ACSAlarmInputSchedule", "AlarmInputID",
                                                          "AlarmInputGUID"},
                                                         &ACSAlarmInputEventInfo::AlarmInputID,
                                                         &ACSAlarmInputEventInfo::AlarmInputGUID,
                                                         &ACSAlarmInputEventSchedule::AlarmInputID);

}  // namespace

void ACSAlarmInputEventSession::Query(std::vector<ACSAlarmInputEventInfo>& events, const std::string& alarmInputGuid)
{
    kACSAlarmInputEventTables.Query(events, alarmInputGuid);
}

std::int32_t ACSAlarmInputEventSession::QueryMaxID()
{
    return kACSAlarmInputEventTables.QueryMaxID();
}

void ACSAlarmInputEventSession::Insert(const ACSAlarmInputEventInfo& event)
{
    kACSAlarmInputEventTables.Insert(event);
}

void ACSAlarmInputEventSession::Update(const ACSAlarmInputEventInfo& event)
{
    kACSAlarmInputEventTables.Update(event);
}

void ACSAlarmInputEventSession::Remove(unsigned int id)
{
    kACSAlarmInputEventTables.Remove(id);
}

bool ACSAlarmInputEventSession::Begin()
{
    return kACSAlarmInputEventTables.Begin();
}

bool ACSAlarmInputEventSession::Commit()
{
    return kACSAlarmInputEventTables.Commit();
}

void ACSAlarmInputEventSession::Query(unsigned int alarmInputId, unsigned int eventType, unsigned int weekday,
                                      std::vector<ACSAlarmInputEventSchedule>& schedules)
{
    kACSAlarmInputEventTables.QuerySchedules(alarmInputId, eventType, weekday, schedules);
}

void ACSAlarmInputEventSession::RemovePieceByDay(unsigned int alarmInputId, unsigned int eventType,
                                                 unsigned int weekday)
{
    kACSAlarmInputEventTables.RemovePieceByDay(alarmInputId, eventType, weekday);
}

void ACSAlarmInputEventSession::InsertSchedule(ACSAlarmInputEventSchedule schedule)
{
    kACSAlarmInputEventTables.InsertSchedule(schedule);
}

}  // namespace corvane
