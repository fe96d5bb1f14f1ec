#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/ACSDoorEventInfo.h"
#include "logical/Entity/DatabaseSession/ACSDoorEventSchedule.h"

namespace corvane {

// Tables ACSDoorEvent and ACSDoorEventSchedule of the entity database: the event linkage and
// arming schedules of doors, for the access-control plug-ins.
class ACSDoorEventSession
{
public:
    // In ascending EventType.
    static void Query(std::vector<ACSDoorEventInfo>& events, const std::string& doorGuid);
    static std::int32_t QueryMaxID();
    static void Insert(const ACSDoorEventInfo& event);
    // Rewrites the event type, triggers and EventEnabled; the element columns stay.
    static void Update(const ACSDoorEventInfo& event);
    // The event's schedule rows stay.
    static void Remove(unsigned int id);
    static bool Begin();
    static bool Commit();

    static void Query(unsigned int doorId, unsigned int eventType, unsigned int weekday,
                      std::vector<ACSDoorEventSchedule>& schedules);
    static void RemovePieceByDay(unsigned int doorId, unsigned int eventType, unsigned int weekday);
    static void InsertSchedule(ACSDoorEventSchedule schedule);
};

}  // namespace corvane
