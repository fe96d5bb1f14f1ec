#include "logical/Entity/DatabaseSession/ACSAlarmInputEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTable.h"

namespace corvane {

namespace {

using Tables = ACSEventTable<ACSAlarmInputEventInfo, ACSAlarmInputEventSchedule>;
const Tables kTables({"ACSAlarmInputEvent", "ACSAlarmInputSchedule", "AlarmInputID", "AlarmInputGUID"},
                     &ACSAlarmInputEventInfo::AlarmInputID, &ACSAlarmInputEventInfo::AlarmInputGUID,
                     &ACSAlarmInputEventSchedule::AlarmInputID);

}  // namespace

void ACSAlarmInputEventSession::Query(std::vector<ACSAlarmInputEventInfo>& events, const std::string& alarmInputGuid)
{
    kTables.Query(events, alarmInputGuid);
}

std::int32_t ACSAlarmInputEventSession::QueryMaxID()
{
    return kTables.QueryMaxID();
}

void ACSAlarmInputEventSession::Insert(const ACSAlarmInputEventInfo& event)
{
    kTables.Insert(event);
}

void ACSAlarmInputEventSession::Update(const ACSAlarmInputEventInfo& event)
{
    kTables.Update(event);
}

void ACSAlarmInputEventSession::Remove(unsigned int id)
{
    kTables.Remove(id);
}

void ACSAlarmInputEventSession::Begin()
{
    kTables.Begin();
}

void ACSAlarmInputEventSession::Commit()
{
    kTables.Commit();
}

void ACSAlarmInputEventSession::Query(unsigned int alarmInputId, unsigned int eventType, unsigned int weekday,
                                      std::vector<ACSAlarmInputEventSchedule>& schedules)
{
    kTables.QuerySchedules(alarmInputId, eventType, weekday, schedules);
}

void ACSAlarmInputEventSession::RemovePieceByDay(unsigned int alarmInputId, unsigned int eventType,
                                                 unsigned int weekday)
{
    kTables.RemovePieceByDay(alarmInputId, eventType, weekday);
}

void ACSAlarmInputEventSession::InsertSchedule(ACSAlarmInputEventSchedule schedule)
{
    kTables.InsertSchedule(schedule);
}

}  // namespace corvane
