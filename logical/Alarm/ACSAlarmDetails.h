#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IACSDetails.h"

namespace corvane {

// The details of an access-control alarm.
class CACSAlarmDetails : public CAlarmDetailsRecord<IACSDetails, IAlarmDetails::ACSDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
