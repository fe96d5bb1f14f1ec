#pragma once

#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

struct ACSAlarmStruct;

// The IAlarm of an access-control alarm that answers AcsExtension; the object
// reaches it by a cross cast from its first IAlarm.
class IAcsAlarm : public IAlarm
{
public:
    // A copy of the access-control event the alarm was built from.
    virtual ACSAlarmStruct GetAcsAlarmData() const = 0;
};

}  // namespace corvane
