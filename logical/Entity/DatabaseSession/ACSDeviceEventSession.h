#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/ACSDeviceEventInfo.h"
#include "logical/Entity/DatabaseSession/ACSDevEventSchedule.h"

namespace corvane {

// Tables ACSDeviceEvent and ACSDeviceEventSchedule of the entity database: the event linkage and
// arming schedules of access-control devices, for the access-control plug-ins.
class ACSDeviceEventSession
{
public:
    // In ascending EventType.
    static void Query(std::vector<ACSDeviceEventInfo>& events, const std::string& deviceGuid);
    // Leaves the event as it was when no row has that ID.
    static void Query(ACSDeviceEventInfo& event, unsigned int id);
    static std::int32_t QueryMaxID();
    static void Insert(const ACSDeviceEventInfo& event);
    // Rewrites the event type, triggers and EventEnabled; the element columns stay.
    static void Update(const ACSDeviceEventInfo& event);
    // The event's schedule rows stay.
    static void Remove(unsigned int id);
    static bool Begin();
    static bool Commit();

    static void Query(unsigned int deviceId, unsigned int eventType, unsigned int weekday,
                      std::vector<ACSDevEventSchedule>& schedules);
    static void RemovePieceByDay(unsigned int deviceId, unsigned int eventType, unsigned int weekday);
    static void InsertSchedule(ACSDevEventSchedule schedule);
};

}  // namespace corvane
