#pragma once

#include "logical/System/SystemParamStruct.h"

namespace corvane {

// Table System of the system database: the system options as one row.
class SystemSession
{
public:
    // The row into the record; false, with the record unchanged, when there
    // is none. Should an earlier write have left two rows, the newer counts.
    static bool Query(SystemParamStruct& record);
    // Makes the record the only row. The new row is written before the old
    // one is deleted, so a failed write leaves the stored options as they were.
    static bool ClearAndInsert(const SystemParamStruct& record);
    static bool Remove();
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
