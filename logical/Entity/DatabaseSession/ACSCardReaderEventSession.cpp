#include "logical/Entity/DatabaseSession/ACSCardReaderEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTable.h"

namespace corvane {

namespace {

using ACSCardReaderEventTables = ACSEventTable<ACSCardReaderEventInfo, ACSCardReaderSchedule>;
const ACSCardReaderEventTables kACSCardReaderEventTables({"ACSCardReaderEvent", "ACSCardReaderSchedule", "CardReaderID",
                                                          "CardReaderGUID"},
                                                         &ACSCardReaderEventInfo::CardReaderID,
                                                         &ACSCardReaderEventInfo::CardReaderGUID,
                                                         &ACSCardReaderSchedule::CardReaderID);

}  // namespace

void ACSCardReaderEventSession::Query(std::vector<ACSCardReaderEventInfo>& events, const std::string& cardReaderGuid)
{
    kACSCardReaderEventTables.Query(events, cardReaderGuid);
}

std::int32_t ACSCardReaderEventSession::QueryMaxID()
{
    return kACSCardReaderEventTables.QueryMaxID();
}

void ACSCardReaderEventSession::Insert(const ACSCardReaderEventInfo& event)
{
    kACSCardReaderEventTables.Insert(event);
}

void ACSCardReaderEventSession::Update(const ACSCardReaderEventInfo& event)
{
    kACSCardReaderEventTables.Update(event);
}

void ACSCardReaderEventSession::Remove(unsigned int id)
{
    kACSCardReaderEventTables.Remove(id);
}

bool ACSCardReaderEventSession::Begin()
{
    return kACSCardReaderEventTables.Begin();
}

bool ACSCardReaderEventSession::Commit()
{
    return kACSCardReaderEventTables.Commit();
}

void ACSCardReaderEventSession::Query(unsigned int cardReaderId, unsigned int eventType, unsigned int weekday,
                                      std::vector<ACSCardReaderSchedule>& schedules)
{
    kACSCardReaderEventTables.QuerySchedules(cardReaderId, eventType, weekday, schedules);
}

void ACSCardReaderEventSession::RemovePieceByDay(unsigned int cardReaderId, unsigned int eventType,
                                                 unsigned int weekday)
{
    kACSCardReaderEventTables.RemovePieceByDay(cardReaderId, eventType, weekday);
}

void ACSCardReaderEventSession::InsertSchedule(ACSCardReaderSchedule schedule)
{
    kACSCardReaderEventTables.InsertSchedule(schedule);
}

}  // namespace corvane
