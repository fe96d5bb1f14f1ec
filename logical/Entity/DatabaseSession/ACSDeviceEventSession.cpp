#include "logical/Entity/DatabaseSession/ACSDeviceEventSession.h"

#include "logical/Entity/DatabaseSession/ACSEventTable.h"

namespace corvane {

namespace {

using ACSDeviceEventTables = ACSEventTable<ACSDeviceEventInfo, ACSDevEventSchedule>;
const ACSDeviceEventTables kACSDeviceEventTables({"ACSDeviceEvent", "ACSDeviceEventSchedule", "DeviceID", "DeviceGUID"},
                                                 &ACSDeviceEventInfo::DeviceID, &ACSDeviceEventInfo::DeviceGUID,
                                                 &ACSDevEventSchedule::DeviceID);

}  // namespace

void ACSDeviceEventSession::Query(std::vector<ACSDeviceEventInfo>& events, const std::string& deviceGuid)
{
    kACSDeviceEventTables.Query(events, deviceGuid);
}

void ACSDeviceEventSession::Query(ACSDeviceEventInfo& event, unsigned int id)
{
    kACSDeviceEventTables.Query(event, id);
}

std::int32_t ACSDeviceEventSession::QueryMaxID()
{
    return kACSDeviceEventTables.QueryMaxID();
}

void ACSDeviceEventSession::Insert(const ACSDeviceEventInfo& event)
{
    kACSDeviceEventTables.Insert(event);
}

void ACSDeviceEventSession::Update(const ACSDeviceEventInfo& event)
{
    kACSDeviceEventTables.Update(event);
}

void ACSDeviceEventSession::Remove(unsigned int id)
{
    kACSDeviceEventTables.Remove(id);
}

bool ACSDeviceEventSession::Begin()
{
    return kACSDeviceEventTables.Begin();
}

bool ACSDeviceEventSession::Commit()
{
    return kACSDeviceEventTables.Commit();
}

void ACSDeviceEventSession::Query(unsigned int deviceId, unsigned int eventType, unsigned int weekday,
                                  std::vector<ACSDevEventSchedule>& schedules)
{
    kACSDeviceEventTables.QuerySchedules(deviceId, eventType, weekday, schedules);
}

void ACSDeviceEventSession::RemovePieceByDay(unsigned int deviceId, unsigned int eventType, unsigned int weekday)
{
    kACSDeviceEventTables.RemovePieceByDay(deviceId, eventType, weekday);
}

void ACSDeviceEventSession::InsertSchedule(ACSDevEventSchedule schedule)
{
    kACSDeviceEventTables.InsertSchedule(schedule);
}

}  // namespace corvane
