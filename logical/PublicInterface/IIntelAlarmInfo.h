#pragma once

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace corvane {

// Offered by the alarms that carry an intelligent-analysis record; a reader
// reaches it from IAlarm by a cross cast.
class IIntelAlarmInfo
{
public:
    virtual ~IIntelAlarmInfo() = default;

    // A copy; its picture records share the bytes the alarm's producer keeps.
    virtual IntelAlarmInfoStruct GetIntelAlarmInfoData() const = 0;
};

}  // namespace corvane
