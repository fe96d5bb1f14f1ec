#pragma once

#include "logical/Alarm/AlarmDetailsRecord.h"
#include "logical/Alarm/IHumanSnapAlarmDetails.h"

namespace corvane {

// The details of a human-capture alarm.
class CHumanSnapAlarmDetails : public CAlarmDetailsRecord<IHumanSnapAlarmDetails, IAlarmDetails::HumanSnapDetails>
{
public:
    using CAlarmDetailsRecord::CAlarmDetailsRecord;
};

}  // namespace corvane
