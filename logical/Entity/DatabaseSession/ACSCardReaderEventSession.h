#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/ACSCardReaderEventInfo.h"
#include "logical/Entity/DatabaseSession/ACSCardReaderSchedule.h"

namespace corvane {

// Tables ACSCardReaderEvent and ACSCardReaderSchedule of the entity database: the event linkage and
// arming schedules of card readers, for the access-control plug-ins.
class ACSCardReaderEventSession
{
public:
    // In ascending EventType.
    static void Query(std::vector<ACSCardReaderEventInfo>& events, const std::string& cardReaderGuid);
    static std::int32_t QueryMaxID();
    static void Insert(const ACSCardReaderEventInfo& event);
    // Rewrites the event type, triggers and EventEnabled; the element columns stay.
    static void Update(const ACSCardReaderEventInfo& event);
    // The event's schedule rows stay.
    static void Remove(unsigned int id);
    static bool Begin();
    static bool Commit();

    static void Query(unsigned int cardReaderId, unsigned int eventType, unsigned int weekday,
                      std::vector<ACSCardReaderSchedule>& schedules);
    static void RemovePieceByDay(unsigned int cardReaderId, unsigned int eventType, unsigned int weekday);
    static void InsertSchedule(ACSCardReaderSchedule schedule);
};

}  // namespace corvane
