#include "logical/Entity/DatabaseSession/ACSCardReaderEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTable.h"

namespace corvane {

namespace {

using Tables = ACSEventTable<ACSCardReaderEventInfo, ACSCardReaderSchedule>;
const Tables kTables({"ACSCardReaderEvent", "ACSCardReaderSchedule", "CardReaderID", "CardReaderGUID"},
                     &ACSCardReaderEventInfo::CardReaderID, &ACSCardReaderEventInfo::CardReaderGUID,
                     &ACSCardReaderSchedule::CardReaderID);

}  // namespace

void ACSCardReaderEventSession::Query(std::vector<ACSCardReaderEventInfo>& events, const std::string& cardReaderGuid)
{
    kTables.Query(events, cardReaderGuid);
}

std::int32_t ACSCardReaderEventSession::QueryMaxID()
{
    return kTables.QueryMaxID();
}

void ACSCardReaderEventSession::Insert(const ACSCardReaderEventInfo& event)
{
    kTables.Insert(event);
}

void ACSCardReaderEventSession::Update(const ACSCardReaderEventInfo& event)
{
    kTables.Update(event);
}

void ACSCardReaderEventSession::Remove(unsigned int id)
{
    kTables.Remove(id);
}

void ACSCardReaderEventSession::Begin()
{
    kTables.Begin();
}

void ACSCardReaderEventSession::Commit()
{
    kTables.Commit();
}

void ACSCardReaderEventSession::Query(unsigned int cardReaderId, unsigned int eventType, unsigned int weekday,
                                      std::vector<ACSCardReaderSchedule>& schedules)
{
    kTables.QuerySchedules(cardReaderId, eventType, weekday, schedules);
}

void ACSCardReaderEventSession::RemovePieceByDay(unsigned int cardReaderId, unsigned int eventType,
                                                 unsigned int weekday)
{
    kTables.RemovePieceByDay(cardReaderId, eventType, weekday);
}

void ACSCardReaderEventSession::InsertSchedule(ACSCardReaderSchedule schedule)
{
    kTables.InsertSchedule(schedule);
}

}  // namespace corvane
