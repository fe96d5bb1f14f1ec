#include "logical/Entity/DatabaseSession/ACSDeviceEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTable.h"

namespace corvane {

namespace {

using Tables = ACSEventTable<ACSDeviceEventInfo, ACSDevEventSchedule>;
const Tables kTables({"ACSDeviceEvent", "ACSDeviceEventSchedule", "DeviceID", "DeviceGUID"},
                     &ACSDeviceEventInfo::DeviceID, &ACSDeviceEventInfo::DeviceGUID, &ACSDevEventSchedule::DeviceID);

}  // namespace

void ACSDeviceEventSession::Query(std::vector<ACSDeviceEventInfo>& events, const std::string& deviceGuid)
{
    kTables.Query(events, deviceGuid);
}

void ACSDeviceEventSession::Query(ACSDeviceEventInfo& event, unsigned int id)
{
    kTables.Query(event, id);
}

std::int32_t ACSDeviceEventSession::QueryMaxID()
{
    return kTables.QueryMaxID();
}

void ACSDeviceEventSession::Insert(const ACSDeviceEventInfo& event)
{
    kTables.Insert(event);
}

void ACSDeviceEventSession::Update(const ACSDeviceEventInfo& event)
{
    kTables.Update(event);
}

void ACSDeviceEventSession::Remove(unsigned int id)
{
    kTables.Remove(id);
}

void ACSDeviceEventSession::Begin()
{
    kTables.Begin();
}

void ACSDeviceEventSession::Commit()
{
    kTables.Commit();
}

void ACSDeviceEventSession::Query(unsigned int deviceId, unsigned int eventType, unsigned int weekday,
                                  std::vector<ACSDevEventSchedule>& schedules)
{
    kTables.QuerySchedules(deviceId, eventType, weekday, schedules);
}

void ACSDeviceEventSession::RemovePieceByDay(unsigned int deviceId, unsigned int eventType, unsigned int weekday)
{
    kTables.RemovePieceByDay(deviceId, eventType, weekday);
}

void ACSDeviceEventSession::InsertSchedule(ACSDevEventSchedule schedule)
{
    kTables.InsertSchedule(schedule);
}

}  // namespace corvane
