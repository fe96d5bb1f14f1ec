#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/ACSAlarmInputEventInfo.h"
#include "logical/Entity/DatabaseSession/ACSAlarmInputEventSchedule.h"

namespace corvane {

// Tables ACSAlarmInputEvent and ACSAlarmInputSchedule of the entity database: the event linkage and
// arming schedules of alarm inputs, for the access-control plug-ins.
class ACSAlarmInputEventSession
{
public:
    // In ascending EventType.
    static void Query(std::vector<ACSAlarmInputEventInfo>& events, const std::string& alarmInputGuid);
    static std::int32_t QueryMaxID();
    static void Insert(const ACSAlarmInputEventInfo& event);
    // Rewrites the event type, triggers and EventEnabled; the element columns stay.
    static void Update(const ACSAlarmInputEventInfo& event);
    // The event's schedule rows stay.
    static void Remove(unsigned int id);
    static bool Begin();
    static bool Commit();

    static void Query(unsigned int alarmInputId, unsigned int eventType, unsigned int weekday,
                      std::vector<ACSAlarmInputEventSchedule>& schedules);
    static void RemovePieceByDay(unsigned int alarmInputId, unsigned int eventType, unsigned int weekday);
    static void InsertSchedule(ACSAlarmInputEventSchedule schedule);
};

}  // namespace corvane
