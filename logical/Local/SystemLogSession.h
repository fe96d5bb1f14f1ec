#pragma once

#include <cstdint>
#include <vector>

#include "logical/PublicInterface/SystemLogStruct.h"

namespace corvane {

// Table SystemLog of the local database. Writes run on the log loop, reads on
// the callers' threads; failures are logged by the connection, and a write
// that failed gives false.
class SystemLogSession
{
public:
    // The database assigns the row's ID; the record's own is not written.
    static bool Insert(const SystemLogStruct& log);

    // Appends, in time order, at most `limit` rows of the users that occurred
    // from begin to end (both included). No users, no rows.
    static void Query(std::vector<SystemLogStruct>& logs, std::int64_t begin, std::int64_t end,
                      const std::vector<unsigned>& userIDs, unsigned long limit);
    // As Query, paging on after the row (afterTime, afterID) of the page
    // before: the rows later in time order (time, then ID) up to end.
    static void QueryAfter(std::vector<SystemLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                           std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit);

    // Deletes the rows that occurred before `time`.
    static void RemoveBefor(std::int64_t time);

    // The transaction of the whole local database.
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
