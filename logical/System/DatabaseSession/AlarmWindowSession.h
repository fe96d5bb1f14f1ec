#pragma once

#include "logical/System/AlarmWindowStruct.h"

namespace corvane {

// Table AlarmWindow of the system database: the alarm preview window's
// placement as one row, the two flags as 0 or 1.
class AlarmWindowSession
{
public:
    // The record becomes the defaults, then takes the first row; false when
    // there is none. A flag column reads true for anything but 0.
    static bool Query(AlarmWindowStruct& record);
    // Replaces every row with the record; a refused insert keeps the rows.
    // Callers bracket it with Begin and Commit so that no reader sees two rows.
    static bool ClearAndInsert(const AlarmWindowStruct& record);
    static bool Remove();
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
