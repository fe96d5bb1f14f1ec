#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Local/ThermometricLogStruct.h"

namespace corvane {

// Table ThermometricLog of the local database. Inserts run on the log loop;
// plug-ins query directly. Failures are logged by the connection; an insert
// that failed gives false.
class ThermometricLogSession
{
public:
    // Written with the record's own ID.
    static bool Insert(const ThermometricLogStruct& log);

    // Appends, in time order, at most `limit` readings of the device and
    // preset taken from begin to end (both included) in any of the regions.
    // No regions, no rows.
    static void Query(std::vector<ThermometricLogStruct>& logs, std::int64_t begin, std::int64_t end, unsigned preset,
                      const std::vector<unsigned>& regions, const std::string& ipAddress, unsigned long limit);

    // Deletes the readings taken before `time`.
    static void RemoveBefor(std::int64_t time);

    // The transaction of the whole local database.
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
